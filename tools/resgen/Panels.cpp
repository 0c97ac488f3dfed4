// Panels, cards, bars and decorations. Plain white ones are tinted by the app.
#include "tools/resgen/Picture.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>

namespace resgen {
namespace {

using namespace palette;

QRectF whole(QSizeF s) {
    return {QPointF(0, 0), s};
}

// Like icon, but with 2 as the third value, and the path is a QString because some paths are built
// at run time with a number in them.
Picture panel(QString path, double w, double h, Draw draw) {
    return {std::move(path), {w, h}, 2, std::move(draw)};
}

// Colour and radius are captured by copy, since the reference parameter may be gone when the
// stored function runs. buttonFace, row and word do the same.
Draw fill(const QColor& colour, double radius) {
    return [colour, radius](QPainter& p, QSizeF s) { p.fillPath(roundedRect(whole(s), radius), colour); };
}

// A button face: a light rounded plate with a hairline edge.
Draw buttonFace(const QColor& face, const QColor& edge, double radius) {
    return [face, edge, radius](QPainter& p, QSizeF s) {
        p.setPen(QPen(edge, 1));
        p.setBrush(face);
        // The inset of half a unit keeps the 1 unit outline, which straddles the rectangle, inside
        // the picture.
        p.drawRoundedRect(whole(s).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    };
}

// A full-width row with a faint line along its bottom.
Draw row(const QColor& face) {
    return [face](QPainter& p, QSizeF s) {
        p.fillRect(whole(s), face);
        // Black at alpha 28 of 255 over the face, so the line shows as a slightly darker shade of
        // the row's own colour.
        p.fillRect(QRectF(0, s.height() - 0.5, s.width(), 0.5), QColor(0, 0, 0, 28));
    };
}

// Its users turn the text into an outline and fit it to a box through textPath, so 64 sets no
// visible size.
QFont boldFont() {
    QFont font = pictureFont(64);
    font.setBold(true);
    return font;
}

Draw word(QString text, QColor colour) {
    return [text = std::move(text), colour](QPainter& p, QSizeF s) {
        p.fillPath(textPath(text, boldFont(), whole(s).adjusted(0.5, 1, -0.5, -1)), colour);
    };
}

// A book cover: shadow first, then the face, a darker spine over its left 12% and two pale title
// lines, the second shorter.
void cover(QPainter& p, QSizeF s, const QColor& face) {
    const QRectF b = whole(s).adjusted(1.2, 1.2, -1.2, -1.2);
    softShadow(p, b.translated(0, 0.6), 4, 1.2, 0.35);
    p.fillPath(roundedRect(b, 4), face);
    p.fillPath(roundedRect(QRectF(b.left(), b.top(), b.width() * 0.12, b.height()), 3), face.darker(118));
    p.fillRect(QRectF(b.left() + b.width() * 0.22, b.top() + b.height() * 0.22, b.width() * 0.56, 1.6),
               QColor(255, 255, 255, 150));
    p.fillRect(QRectF(b.left() + b.width() * 0.22, b.top() + b.height() * 0.32, b.width() * 0.38, 1.6),
               QColor(255, 255, 255, 150));
}

// With face set, a blank white card with a blue edge, and the early return skips the rest;
// otherwise the patterned back with gradient, inner frame and star.
void card(QPainter& p, QSizeF s, bool face) {
    const QRectF b = whole(s).adjusted(1.5, 1.5, -1.5, -1.5);
    softShadow(p, b.translated(0, 0.8), 6, 1.4, 0.4);
    if (face) {
        p.setPen(QPen(blue, 1.6));
        p.setBrush(Qt::white);
        // 0.8 is half the pen, so the outline's outer edge lands on the rectangle that cast the
        // shadow.
        p.drawRoundedRect(b.adjusted(0.8, 0.8, -0.8, -0.8), 6, 6);
        return;
    }
    QLinearGradient g(b.topLeft(), b.bottomRight());
    g.setColorAt(0, QColor(104, 172, 236));
    g.setColorAt(1, QColor(62, 120, 200));
    p.fillPath(roundedRect(b, 6), g);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(b.adjusted(3.5, 3.5, -3.5, -3.5), 3.5, 3.5);
    p.fillPath(starPath(b.center(), 9, 3.8, 5), QColor(255, 255, 255, 200));
}

// The promoted-app pop-up: a card with an app tile and a call to action.
void popup(QPainter& p, QSizeF s) {
    const QRectF b = whole(s).adjusted(2, 2, -2, -2);
    p.fillPath(roundedRect(b, 16), Qt::white);
    // Rounds just the top corners, with the card's radius of 16, so the coloured head fits the
    // card above and ends in a straight edge below.
    QPainterPath head = capRect(QRectF(b.left(), b.top(), b.width(), 104), 16, true);
    QLinearGradient g(b.topLeft(), QPointF(b.right(), b.top() + 104));
    g.setColorAt(0, QColor(104, 172, 236));
    g.setColorAt(1, QColor(124, 110, 226));
    p.fillPath(head, g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 36));
    p.drawEllipse(QPointF(b.right() - 30, b.top() + 22), 46, 46);
    p.drawEllipse(QPointF(b.left() + 20, b.top() + 96), 30, 30);
    // Straddles the head's lower edge at 104: the tile runs from 66 to 134, 38 units on the head
    // and 30 on the white. The caption at 146 has to stay below it.
    const QRectF tile(b.center().x() - 34, b.top() + 66, 68, 68);
    softShadow(p, tile.translated(0, 2), 16, 4, 0.5);
    p.fillPath(roundedRect(tile, 16), Qt::white);
    p.fillPath(roundedRect(tile.adjusted(8, 8, -8, -8), 11), gold);
    p.fillPath(starPath(tile.center(), 17, 7.2, 5), Qt::white);
    QFont font = boldFont();
    p.fillPath(textPath("推薦給你", font, QRectF(b.left() + 40, b.top() + 146, b.width() - 80, 22)),
               darkGrey);
    for (int i = 0; i < 5; ++i)
        p.fillPath(starPath(QPointF(b.center().x() + (i - 2) * 16, b.top() + 186), 6.5, 2.8, 5), gold);
    const QRectF action(b.left() + 36, b.bottom() - 50, b.width() - 72, 34);
    p.fillPath(roundedRect(action, 17), blue);
    // The button is 34 high, so 9 off the top and bottom leave 16 for the text; textPath shrinks
    // it further if the width is the tighter limit.
    p.fillPath(textPath("前往下載", font, action.adjusted(50, 9, -50, -9)), Qt::white);
}

// The card picture of bank position i: a sheet stack in that position's colour.
void titleBadge(QPainter& p, QSizeF s, int position) {
    static const QColor colours[] = {
        {89, 157, 222}, {240, 146, 72}, {67, 181, 129}, {156, 110, 220}, {232, 96, 120}};
    // Positions count from 1 and must not be lower, or the index would be negative. The five
    // colours repeat: position 6 gives (6 − 1) % 5 = 0, the first again.
    const QColor colour = colours[(position - 1) % 5];
    const QRectF back(s.width() * 0.3, s.height() * 0.1, s.width() * 0.54, s.height() * 0.72);
    p.save();
    // The back sheet turns 10 degrees about its own centre: the origin moves there and the
    // rectangle is drawn shifted by minus that centre. save and restore keep the turn off the
    // upright front sheet.
    p.translate(back.center());
    p.rotate(10);
    p.fillPath(roundedRect(back.translated(-back.center()), 5), colour.lighter(150));
    p.restore();
    const QRectF sheet(s.width() * 0.16, s.height() * 0.16, s.width() * 0.56, s.height() * 0.74);
    softShadow(p, sheet.translated(0, 1), 5, 2, 0.35);
    p.fillPath(roundedRect(sheet, 5), Qt::white);
    p.fillPath(capRect(QRectF(sheet.left(), sheet.top(), sheet.width(), sheet.height() * 0.28), 5, true),
               colour);
    for (int i = 0; i < 3; ++i)
        p.fillPath(roundedRect(QRectF(sheet.left() + 5, sheet.top() + sheet.height() * (0.42 + 0.16 * i),
                                      sheet.width() * (i == 2 ? 0.45 : 0.7), 2.6),
                               1.3),
                   QColor(210, 216, 224));
    QFont font = boldFont();
    // The band is 0.28 × 34.04 = 9.53 high at the 46 unit size. 2.4 from the top and 4.8 less in
    // height leave the number 4.73, centred in it.
    p.fillPath(textPath(QString::number(position), font,
                        QRectF(sheet.left(), sheet.top() + 2.4, sheet.width(), sheet.height() * 0.28 - 4.8)),
               Qt::white);
}

} // namespace

void addPanels(std::vector<Picture>& out) {
    // Dialogs.
    out.push_back(panel("lib/alert/alertRect.png", 296, 139.5, fill(white, 14)));
    out.push_back(panel("images/alertBottom.png", 310, 40,
                        [](QPainter& p, QSizeF s) { p.fillPath(capRect(whole(s), 14, false), white); }));
    // This one rounds the top, the next is plain and the third rounds the bottom; with a common
    // width of 300 and straight facing edges, they can be stacked into one panel.
    out.push_back(panel("images/框1.png", 300, 30,
                        [](QPainter& p, QSizeF s) { p.fillPath(capRect(whole(s), 14, true), white); }));
    out.push_back(
        panel("images/框2.png", 300, 30, [](QPainter& p, QSizeF s) { p.fillRect(whole(s), white); }));
    out.push_back(panel("images/框3.png", 300, 30,
                        [](QPainter& p, QSizeF s) { p.fillPath(capRect(whole(s), 14, false), white); }));

    // Home header and bank cards.
    out.push_back(panel("images/level0Top.png", 320, 156, [](QPainter& p, QSizeF s) {
        QPainterPath band;
        band.moveTo(0, 0);
        band.lineTo(s.width(), 0);
        band.lineTo(s.width(), s.height() - 16);
        // A wave along the bottom: at 156 high it leaves the right edge at 140, is pulled down by
        // the control point at 158 and up by the one at 126, and meets the left edge at 148.
        band.cubicTo(s.width() * 0.7, s.height() + 2, s.width() * 0.3, s.height() - 30, 0, s.height() - 8);
        band.closeSubpath();
        p.fillPath(band, white);
    }));
    out.push_back(panel("images/level0Fade.png", 320, 156, [](QPainter& p, QSizeF s) {
        QLinearGradient g(0, 0, s.width(), s.height());
        g.setColorAt(0, QColor(255, 255, 255, 150));
        // White fades to nothing at 55% of the way and from there a weak black comes in, so the
        // top left of what lies below is brightened and the bottom right darkened.
        g.setColorAt(0.55, QColor(255, 255, 255, 0));
        g.setColorAt(1, QColor(0, 0, 0, 60));
        p.fillRect(whole(s), g);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 46));
        p.drawEllipse(QPointF(s.width() * 0.86, s.height() * 0.12), 70, 70);
        p.drawEllipse(QPointF(s.width() * 0.1, s.height() * 0.9), 44, 44);
    }));
    out.push_back(panel("images/level0Circle.png", 170, 85, [](QPainter& p, QSizeF s) {
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            // Radii 81, 61 and 41 with pens of 6, 4.5 and 3. The rectangle's centre lies on the
            // bottom edge, so the upper half of the circles is what fits the picture.
            const double r = s.width() / 2 - 4 - i * 20;
            p.setPen(QPen(white, 6 - i * 1.5));
            p.drawArc(QRectF(s.width() / 2 - r, s.height() - r, 2 * r, 2 * r), 0, 180 * 16);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawPie(QRectF(s.width() / 2 - 24, s.height() - 24, 48, 48), 0, 180 * 16);
    }));
    out.push_back(panel("images/settingRect2.png", 305.76, 95.06, [](QPainter& p, QSizeF s) {
        // Just a shadow with no plate on it. The insets leave a rectangle of 298 × 85, and the 3.8
        // spread stays within them at the sides.
        softShadow(p, whole(s).adjusted(3.88, 5.03, -3.88, -5.03), 14, 3.8, 0.35);
    }));
    for (int i = 1; i <= 5; ++i)
        out.push_back(panel(QString("images/title%1.png").arg(i), 46, 46,
                            [i](QPainter& p, QSizeF s) { titleBadge(p, s, i); }));
    out.push_back(panel("coop/popup.png", 249.5, 256, popup));

    // Quiz and results.
    out.push_back(panel("images/lineShadow.png", 320, 4, [](QPainter& p, QSizeF s) {
        QLinearGradient g(0, 0, 0, s.height());
        g.setColorAt(0, QColor(0, 0, 0, 0));
        g.setColorAt(1, QColor(0, 0, 0, 255));
        p.fillRect(whole(s), g);
    }));
    out.push_back(panel("images/rectBg.png", 310, 225, fill(white, 16)));
    out.push_back(panel("images/gameoverCircle.png", 126, 130, [](QPainter& p, QSizeF s) {
        const QRectF b = whole(s).adjusted(2, 2, -2, -2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(234, 238, 244));
        // The picture isn't square, so these are slightly tall ovals; the second, 6 units further
        // in, leaves a grey rim.
        p.drawEllipse(b);
        p.setBrush(white);
        p.drawEllipse(b.adjusted(6, 6, -6, -6));
    }));
    out.push_back(panel("images/gameoverWord1.png", 48.5, 15.5, word("本次得分", QColor(142, 149, 163))));
    out.push_back(panel("images/gameoverWord2.png", 21.5, 16.5, word("分", QColor(142, 149, 163))));
    out.push_back(panel("dataImage/logo.png", 70, 24.6, [](QPainter& p, QSizeF s) {
        const QColor colour(127, 138, 153);
        // Centre 10.5 and radius 8 end the disc at 18.5, which leaves 3.5 before the name at 22.
        const QPointF c(10.5, s.height() / 2);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(c, 8, 8);
        p.fillPath(starPath(c, 5.2, 2.2, 5), Qt::white);
        QFont font = boldFont();
        p.fillPath(textPath("Veltrano", font, QRectF(22, s.height() / 2 - 6, 46, 12)), colour);
    }));

    // Buttons and rows.
    out.push_back(
        panel("image/no.png", 220, 60, buttonFace(QColor(250, 251, 253), QColor(206, 212, 220), 12)));
    out.push_back(
        panel("image/no1.png", 220, 60, buttonFace(QColor(218, 224, 232), QColor(190, 197, 206), 12)));
    out.push_back(panel("images/no.png", 320, 60, row(Qt::white)));
    out.push_back(panel("images/no1.png", 320, 60, row(QColor(226, 230, 236))));
    out.push_back(panel("images/level.png", 320, 60, row(Qt::white)));
    out.push_back(panel("images/level1.png", 320, 60, row(QColor(214, 220, 228))));
    out.push_back(panel("lib/webView/ww.png", 64, 44,
                        [](QPainter& p, QSizeF s) { p.fillRect(whole(s), QColor(248, 249, 251)); }));
    out.push_back(panel("lib/webView/ww1.png", 64, 44,
                        [](QPainter& p, QSizeF s) { p.fillRect(whole(s), QColor(216, 221, 228)); }));
    out.push_back(panel("DIC/images/blank_searchbar_1.png", 230, 30, fill(white, 15)));
    out.push_back(panel("DIC/images/home_line_1.png", 320, 1,
                        [](QPainter& p, QSizeF s) { p.fillRect(whole(s), QColor(0, 0, 0, 30)); }));

    // Word book covers and the card game.
    out.push_back(panel("images/bookcover.png", 53.5, 53.5,
                        [](QPainter& p, QSizeF s) { cover(p, s, QColor(246, 247, 250)); }));
    out.push_back(panel("images/bookcover1.png", 53.5, 53.5,
                        [](QPainter& p, QSizeF s) { cover(p, s, QColor(196, 203, 213)); }));
    out.push_back(panel("images/memory/blue1.png", 52, 52, [](QPainter& p, QSizeF s) { card(p, s, false); }));
    out.push_back(panel("images/memory/blue2.png", 52, 52, [](QPainter& p, QSizeF s) { card(p, s, true); }));

    // Shapes tinted by the app.
    out.push_back(panel("images/circle.png", 25, 25, [](QPainter& p, QSizeF s) {
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(whole(s).adjusted(0.5, 0.5, -0.5, -0.5));
    }));
    // Covers the top-left corner outside a quarter circle; mirrored for the other corners.
    out.push_back(panel("images/roundEdge.png", 22.5, 22.5, [](QPainter& p, QSizeF) {
        // Fixed units that ignore the picture's size: a 10 × 10 square minus a circle of radius 10
        // centred on the square's lower right corner.
        QPainterPath corner;
        corner.addRect(QRectF(0, 0, 10, 10));
        QPainterPath round;
        round.addEllipse(QRectF(0, 0, 20, 20));
        p.fillPath(corner.subtracted(round), white);
    }));
    for (int size : {50, 100, 200, 300, 400, 500, 600, 700, 800}) {
        out.push_back(
            panel(QString("ringSrc/circle_%1.png").arg(size), size, size, [](QPainter& p, QSizeF s) {
                p.setPen(Qt::NoPen);
                p.setBrush(white);
                p.drawEllipse(whole(s));
            }));
        // Luminance mask: white shows, black hides.
        out.push_back(panel(QString("ringSrc/mask_%1.png").arg(size), size, size, [](QPainter& p, QSizeF s) {
            p.fillRect(whole(s), Qt::black);
            p.setPen(Qt::NoPen);
            p.setBrush(white);
            // 2 units smaller all round than the disc of the same size: 46 across against 50 for
            // the smallest.
            p.drawEllipse(whole(s).adjusted(2, 2, -2, -2));
        }));
    }
}

} // namespace resgen
