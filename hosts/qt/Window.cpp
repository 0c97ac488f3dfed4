/*
 * Shows the engine's display in a Qt widget and feeds mouse and keys back to the runtime. Input is
 * converted and posted first, and then onInput_ lets the owner run the loop. A left press, its
 * moves and its release form one touch with one id.
 */
#include "hosts/qt/Window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>

namespace qthost {

Window::Window(engine::Runtime& runtime, QtHost& host, Renderer& renderer)
    : runtime_(runtime), host_(host), renderer_(renderer) {
    resize(host.pixelWidth(), host.pixelHeight());
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent() covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    onLeave_ = [] { QApplication::quit(); };
}

void Window::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, and those must not grab the focus.
    if (!event->spontaneous()) {
        activateWindow();
        setFocus(Qt::ActiveWindowFocusReason);
    }
}

void Window::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // A 320 by 480 widget at ratio 1.5 is drawn as 480 by 720 pixels.
    const QSize pixels = size() * ratio;
    // Drawn into an image like the offscreen mode, at the screen's own pixel density.
    QImage frame(pixels, QImage::Format_ARGB32_Premultiplied);
    {
        // The scope ends this painter before `frame` is drawn from.
        QPainter onFrame(&frame);
        renderer_.render(onFrame, runtime_.display(), pixels);
    }
    frame.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), frame);
}

void Window::resizeEvent(QResizeEvent*) {
    host_.setPixelSize(width(), height());
    update();
    onInput_(); // the native controls follow the new size
}

void Window::postTouch(engine::TouchPhase phase, QPointF at) {
    // In a window 480 wide, x 240 becomes 240 * 320 / 480 = 160. The floor of 1 avoids dividing by
    // zero.
    const double x = at.x() * engine::kContentWidth / std::max(1, width());
    const double y = at.y() * engine::kContentHeight / std::max(1, height());
    runtime_.touch().post(phase, x, y, touchId_);
    onInput_();
}

void Window::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || touching_) {
        return;
    }
    touching_ = true;
    ++touchId_;
    postTouch(engine::TouchPhase::began, event->position());
}

void Window::mouseMoveEvent(QMouseEvent* event) {
    if (touching_) {
        postTouch(engine::TouchPhase::moved, event->position());
    }
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !touching_) {
        return;
    }
    touching_ = false;
    postTouch(engine::TouchPhase::ended, event->position());
}

bool Window::isBackKey(const QKeyEvent* event) const {
    // Auto-repeat is ignored, so holding Escape gives one "down" and one "up".
    return event->key() == Qt::Key_Escape && !event->isAutoRepeat() && host_.platformName() == "Android";
}

void Window::keyPressEvent(QKeyEvent* event) {
    if (!isBackKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The result is not used here: only the "up" decides whether the app leaves.
    runtime_.appEvents().dispatchKey({"back", "down"});
    onInput_();
}

void Window::keyReleaseEvent(QKeyEvent* event) {
    if (!isBackKey(event)) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    // A back key nobody takes leaves the app, as on the phone.
    if (!runtime_.appEvents().dispatchKey({"back", "up"})) {
        onLeave_();
        return;
    }
    onInput_();
}

} // namespace qthost
