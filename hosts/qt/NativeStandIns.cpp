/*
 * Paints simple pictures of native controls from the engine's models. paintNativeStandIns scales
 * the painter to content units of 320 by 480 and calls a helper for each shown control, back to
 * front: text inputs, web views, the activity indicator, then a dimming layer with an alert card
 * on top. The helpers share that painter, so those that change its opacity set it back to 1 when
 * they finish.
 */
#include "hosts/qt/NativeStandIns.h"

#include "engine/native/Alerts.h"
#include "engine/native/NativeControls.h"
#include "engine/native/SystemUi.h"
#include "hosts/qt/Fonts.h"

#include <QPainterPath>

namespace qthost {

namespace {

const QColor kBorder(190, 190, 190);
const QColor kPlaceholder(170, 170, 170);
const QColor kAlertButton(0, 122, 255);
constexpr double kAlertWidth = 270;
constexpr double kPadding = 4;

QString textOf(const std::string& text) {
    return QString::fromStdString(text);
}

// The box stays in content units, which are what the painter is scaled to, so the helpers can use
// it without converting.
QRectF boxOf(const engine::DisplayObject& object) {
    const engine::Bounds box = object.contentBounds();
    return QRectF(box.xMin, box.yMin, box.width(), box.height());
}

QColor colorOf(engine::Color c) {
    return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a));
}

void paintInput(QPainter& painter, const engine::TextInput& input) {
    const QRectF box = boxOf(input);
    // The opacity covers background and text alike; without the reset at the end it would carry
    // over to whatever is painted next.
    painter.setOpacity(input.effectiveAlpha());
    if (input.hasBackground()) {
        painter.setPen(QPen(input.hasFocus() ? kAlertButton : kBorder, 0.75));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(box, 3, 3);
    }
    const bool empty = input.text().empty();
    painter.setFont(fontFor({input.fontName(), input.fontSize()}));
    painter.setPen(empty ? kPlaceholder : colorOf(input.textColor()));
    // Four units stay free at each side and two above and below, so a box of 100 by 30 leaves 92
    // by 26 for the text.
    const QRectF inside = box.adjusted(kPadding, kPadding / 2, -kPadding, -kPadding / 2);
    const Qt::Alignment across = input.align() == engine::TextAlign::center  ? Qt::AlignHCenter
                                 : input.align() == engine::TextAlign::right ? Qt::AlignRight
                                                                             : Qt::AlignLeft;
    const QString text = textOf(empty ? input.placeholder() : input.text());
    // A field shows its text on one line, centred vertically; the other kind wraps it from the top
    // down.
    if (input.inputKind() == engine::TextInputKind::field) {
        painter.drawText(inside, across | Qt::AlignVCenter, text);
    } else {
        painter.drawText(inside, across | Qt::AlignTop | Qt::TextWordWrap, text);
    }
    painter.setOpacity(1);
}

void paintWebView(QPainter& painter, const engine::WebView& view) {
    const QRectF box = boxOf(view);
    painter.setOpacity(view.effectiveAlpha());
    painter.setPen(QPen(kBorder, 0.75));
    painter.setBrush(QColor(245, 245, 245));
    painter.drawRect(box);
    painter.setPen(QColor(90, 90, 90));
    painter.setFont(fontFor({"system", 11}));
    // Addresses have few spaces to wrap at, so the text may break at any character instead of
    // running out of the box.
    painter.drawText(box.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWrapAnywhere,
                     textOf(view.url().empty() ? "(網頁)" : view.url()));
    painter.setOpacity(1);
}

// An alert card in the middle, buttons side by side (stacked when more than two).
void paintAlert(QPainter& painter, const engine::OpenAlert& alert) {
    const QFont titleFont = fontFor({"systemBold", 16});
    const QFont messageFont = fontFor({"system", 13});
    const QFont buttonFont = fontFor({"system", 15});
    const double inner = kAlertWidth - 32;
    // Title and message are measured with the same font, width and wrapping as they are drawn with
    // below, because their heights decide the height of the card. The 1000 only gives the wrapped
    // text room to grow downwards.
    const QRectF titleSize = QFontMetricsF(titleFont).boundingRect(QRectF(0, 0, inner, 1000),
                                                                   Qt::TextWordWrap, textOf(alert.title));
    const QRectF messageSize =
        QFontMetricsF(messageFont)
            .boundingRect(QRectF(0, 0, inner, 1000), Qt::TextWordWrap, textOf(alert.message));
    const bool stacked = alert.buttons.size() > 2;
    const double buttonHeight = 40;
    const double buttonsHeight = stacked ? buttonHeight * double(alert.buttons.size()) : buttonHeight;
    // The gaps are 20 above the title, 6 between the texts and 18 above the buttons. A title of 20
    // and a message of 32 make 96; with one row of buttons the card is 136 high and starts at 240
    // - 68 = 172.
    const double textHeight = 20 + titleSize.height() + 6 + messageSize.height() + 18;
    const double height = textHeight + buttonsHeight;
    const QRectF card(160 - kAlertWidth / 2, 240 - height / 2, kAlertWidth, height);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 250, 250));
    painter.drawRoundedRect(card, 12, 12);
    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    painter.drawText(QRectF(card.left() + 16, card.top() + 20, inner, titleSize.height()),
                     Qt::AlignHCenter | Qt::TextWordWrap, textOf(alert.title));
    painter.setFont(messageFont);
    painter.drawText(
        QRectF(card.left() + 16, card.top() + 26 + titleSize.height(), inner, messageSize.height()),
        Qt::AlignHCenter | Qt::TextWordWrap, textOf(alert.message));

    painter.setFont(buttonFont);
    const double top = card.top() + textHeight;
    const double count = double(alert.buttons.size());
    for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
        // Two buttons get 135 units each, starting at 25 and 160; three are stacked, 40 units
        // apiece over the full width. An alert without buttons does not enter the loop, so there
        // is no division by a zero count.
        const QRectF cell =
            stacked ? QRectF(card.left(), top + buttonHeight * double(i), kAlertWidth, buttonHeight)
                    : QRectF(card.left() + kAlertWidth / count * double(i), top, kAlertWidth / count,
                             buttonHeight);
        painter.setPen(QPen(QColor(210, 210, 210), 0.5));
        painter.drawLine(cell.topLeft(), cell.topRight());
        // Neighbours in a row need a line between them; the first button has the card's edge on
        // its left.
        if (!stacked && i > 0) {
            painter.drawLine(cell.topLeft(), cell.bottomLeft());
        }
        painter.setPen(kAlertButton);
        painter.drawText(cell, Qt::AlignCenter, textOf(alert.buttons[i]));
    }
}

void paintActivity(QPainter& painter) {
    const QRectF card(160 - 30, 240 - 30, 60, 60);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 150));
    painter.drawRoundedRect(card, 8, 8);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. This one starts
    // at the top and runs three quarters round, leaving the upper right quarter open.
    painter.drawArc(card.adjusted(16, 16, -16, -16), 90 * 16, 270 * 16);
}

} // namespace

void paintNativeStandIns(QPainter& painter, engine::Runtime& runtime, QSize pixels) {
    painter.save();
    // The caller's transform is dropped so that the scale below starts from plain pixels; the
    // restore at the end brings it back.
    painter.resetTransform();
    // The axes scale separately: 640 by 960 pixels give factors 2 and 2, while 960 by 960 give 3
    // and 2 and so stretch the controls.
    painter.scale(pixels.width() / 320.0, pixels.height() / 480.0);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (const engine::TextInput& input : runtime.native().textInputs()) {
        if (input.isShown()) {
            paintInput(painter, input);
        }
    }
    for (const engine::WebView& view : runtime.native().webViews()) {
        if (view.isShown()) {
            paintWebView(painter, view);
        }
    }
    if (runtime.system().activityIndicator()) {
        paintActivity(painter);
    }
    const auto& alerts = runtime.alerts().open();
    if (!alerts.empty()) {
        painter.fillRect(QRectF(0, 0, 320, 480), QColor(0, 0, 0, 90));
        // With several alerts open, the last in the list is the one painted.
        paintAlert(painter, alerts.back());
    }
    painter.restore();
}

} // namespace qthost
