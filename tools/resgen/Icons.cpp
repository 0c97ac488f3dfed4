// Line and glyph icons. White ones are tinted by the app or sit on the coloured title bar.
#include "tools/resgen/Picture.h"

#include <QFont>
#include <cmath>
#include <numbers>

namespace resgen {
namespace {

using namespace palette;

// The centred square of side `fraction` of the picture's shorter edge.
QRectF glyphBox(QSizeF size, double fraction) {
    // The shorter edge sets the side, so the square fits in an oblong picture: 21.2 × 19.08 at
    // fraction 0.98 gives a side of 18.70, placed 1.25 from the left and 0.19 from the top.
    const double side = std::min(size.width(), size.height()) * fraction;
    return {(size.width() - side) / 2, (size.height() - side) / 2, side, side};
}

// x1 carries the tip and x0 both open ends; pointsLeft swaps them. The box bounds the centre line,
// so the stroke reaches width / 2 beyond it and callers must leave that margin.
void chevron(QPainter& p, QRectF box, const QColor& colour, double width, bool pointsLeft) {
    const double x0 = pointsLeft ? box.right() : box.left();
    const double x1 = pointsLeft ? box.left() : box.right();
    QPainterPath path;
    path.moveTo(x0, box.top());
    path.lineTo(x1, box.center().y());
    path.lineTo(x0, box.bottom());
    p.strokePath(path, roundPen(colour, width));
}

// The low corner sits 38% across on the box's bottom edge. As in chevron, half the stroke's width
// spills outside the box.
void tick(QPainter& p, QRectF box, const QColor& colour, double width) {
    QPainterPath path;
    path.moveTo(box.left(), box.top() + box.height() * 0.55);
    path.lineTo(box.left() + box.width() * 0.38, box.bottom());
    path.lineTo(box.right(), box.top());
    p.strokePath(path, roundPen(colour, width));
}

void cross(QPainter& p, QRectF box, const QColor& colour, double width) {
    QPainterPath path;
    path.moveTo(box.topLeft());
    path.lineTo(box.bottomRight());
    path.moveTo(box.topRight());
    path.lineTo(box.bottomLeft());
    p.strokePath(path, roundPen(colour, width));
}

// A toothed disc with a round hole. The radius comes from the box's width alone, so the box has to
// be square, as glyphBox returns it. With outlined the hole is wider and a dot is put back in its
// middle.
void gear(QPainter& p, QRectF box, const QColor& colour, bool outlined) {
    const QPointF c = box.center();
    const double r = box.width() / 2;
    QPainterPath teeth;
    const int count = 8;
    for (int i = 0; i < count; ++i) {
        QPainterPath tooth;
        // One tooth is modelled at the origin pointing up, from radius r down to 0.5 r. The disc
        // reaches 0.72 r, so the root is buried by 0.22 r and 0.28 r stands out.
        tooth.addRoundedRect(QRectF(-r * 0.17, -r, r * 0.34, r * 0.5), r * 0.07, r * 0.07);
        QTransform t;
        // QTransform applies the last call first: the tooth turns about the origin and then moves
        // to the centre. Swapping the calls would swing the centre itself around. With i = 2 the
        // tooth is turned by 90 degrees.
        t.translate(c.x(), c.y());
        t.rotate(360.0 * i / count);
        teeth.addPath(t.map(tooth));
    }
    QPainterPath body;
    body.addEllipse(c, r * 0.72, r * 0.72);
    // Merging is needed before the fill: under the path's odd-even rule the areas shared by teeth
    // and disc would otherwise come out empty.
    body = body.united(teeth).simplified();
    QPainterPath hole;
    hole.addEllipse(c, r * (outlined ? 0.46 : 0.3), r * (outlined ? 0.46 : 0.3));
    // The hole is cut out of the path and not painted over, so whatever lies behind the icon shows
    // through it.
    p.fillPath(body.subtracted(hole), colour);
    if (outlined) {
        QPainterPath dot;
        dot.addEllipse(c, r * 0.22, r * 0.22);
        p.fillPath(dot, colour);
    }
}

// Sizes are shares of the width, so this too wants a square box. The painter's pen and brush stay
// changed on return, as they do after note, speaker and circularArrow.
void magnifier(QPainter& p, QRectF box, const QColor& colour) {
    const double w = box.width();
    const QPointF c(box.left() + w * 0.42, box.top() + w * 0.42);
    p.setPen(roundPen(colour, w * 0.12));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, w * 0.3, w * 0.3);
    p.setPen(roundPen(colour, w * 0.15));
    // The handle starts at 0.66, which is 0.24 × √2 ≈ 0.34 of the width from the lens centre. The
    // ring's stroke covers 0.24 to 0.36, so the two join with no gap and the handle doesn't show
    // inside the lens.
    p.drawLine(QPointF(box.left() + w * 0.66, box.top() + w * 0.66),
               QPointF(box.right() - w * 0.06, box.bottom() - w * 0.06));
}

// Drawn lying flat with the tip to the left, then turned so that the tip ends at the lower left.
// It paints with fillPath, so the painter's pen and brush are left as they were.
void pencil(QPainter& p, QRectF box, const QColor& colour) {
    const double w = box.width();
    QPainterPath body;
    body.moveTo(0, -w * 0.1);
    body.lineTo(w * 0.62, -w * 0.1);
    body.lineTo(w * 0.62, w * 0.1);
    body.lineTo(0, w * 0.1);
    body.closeSubpath();
    QPainterPath tip;
    tip.moveTo(-w * 0.06, -w * 0.1);
    tip.lineTo(-w * 0.24, 0);
    tip.lineTo(-w * 0.06, w * 0.1);
    tip.closeSubpath();
    QTransform t;
    t.translate(box.center().x() - w * 0.06, box.center().y() + w * 0.06);
    t.rotate(-45);
    // Flat, the pencil spans −0.24 to 0.62 of the width, whose middle is 0.19. This shift, applied
    // first, puts that middle on the origin so the −45 degree turn pivots about the pencil's
    // centre.
    t.translate(-w * 0.19, 0);
    p.fillPath(t.map(roundedRect(body.boundingRect(), w * 0.04)), colour);
    p.fillPath(t.map(tip), colour);
}

void note(QPainter& p, QRectF box, const QColor& colour) {
    const double w = box.width();
    const QRectF page(box.left() + w * 0.14, box.top() + w * 0.06, w * 0.72, w * 0.88);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(colour, w * 0.09));
    p.drawRoundedRect(page, w * 0.1, w * 0.1);
    for (int i = 0; i < 3; ++i) {
        // Lines fall at 0.3, 0.5 and 0.7 of the page height. The last one stops sooner, 0.26 of
        // the width long against 0.40 for the others, like the end of a paragraph.
        const double y = page.top() + page.height() * (0.3 + 0.2 * i);
        p.drawLine(QPointF(page.left() + w * 0.16, y), QPointF(page.right() - w * (i == 2 ? 0.3 : 0.16), y));
    }
}

// A cone with two arcs opening to the right. The cone's heights are shares of the box's width
// while the arcs use the box's centre, so the two line up in a square box.
void speaker(QPainter& p, QRectF box, const QColor& colour) {
    const double w = box.width();
    QPainterPath body;
    body.moveTo(box.left() + w * 0.08, box.top() + w * 0.36);
    body.lineTo(box.left() + w * 0.26, box.top() + w * 0.36);
    body.lineTo(box.left() + w * 0.5, box.top() + w * 0.14);
    body.lineTo(box.left() + w * 0.5, box.top() + w * 0.86);
    body.lineTo(box.left() + w * 0.26, box.top() + w * 0.64);
    body.lineTo(box.left() + w * 0.08, box.top() + w * 0.64);
    body.closeSubpath();
    p.setPen(roundPen(colour, w * 0.05));
    p.setBrush(colour);
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(colour, w * 0.075));
    const QPointF c(box.left() + w * 0.5, box.center().y());
    for (double r : {0.18, 0.34}) {
        const QRectF arc(c.x() - w * r, c.y() - w * r, 2 * w * r, 2 * w * r);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this runs from −45 to +45 degrees and faces right.
        p.drawArc(arc, -45 * 16, 90 * 16);
    }
}

void circularArrow(QPainter& p, QRectF box, const QColor& colour, double width) {
    // Inset by one full width: half takes the stroke, the rest gives some room to the head, which
    // is broader than the line.
    const QRectF ring = box.adjusted(width, width, -width, -width);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(colour, width));
    // Starts at 60 degrees and goes 280 anticlockwise to 340, which leaves an 80 degree gap on the
    // right.
    p.drawArc(ring, 60 * 16, 280 * 16);
    const double r = ring.width() / 2;
    // Must equal the arc's start angle above, or the head comes loose from the line.
    const double a = 60 * std::numbers::pi / 180;
    // The sine is subtracted because y grows downwards while arc angles grow anticlockwise.
    const QPointF end(ring.center().x() + r * std::cos(a), ring.center().y() - r * std::sin(a));
    QPainterPath head;
    head.moveTo(end + QPointF(width * 1.9, -width * 0.4));
    head.lineTo(end + QPointF(-width * 0.5, -width * 1.5));
    head.lineTo(end + QPointF(width * 0.2, width * 1.5));
    head.closeSubpath();
    p.setPen(roundPen(colour, width * 0.4));
    p.setBrush(colour);
    p.drawPath(head);
}

// Gives the icons of this file a common third value of 3, where panel in Panels.cpp gives 2.
Picture icon(const char* path, double w, double h, Draw draw) {
    return {path, {w, h}, 3, std::move(draw)};
}

} // namespace

void addIcons(std::vector<Picture>& out) {
    // Title bar: white glyphs.
    out.push_back(icon("image/btnBack.png", 59.4, 39.93, [](QPainter& p, QSizeF s) {
        chevron(p, QRectF(s.width() / 2 - 4.5, s.height() / 2 - 8.5, 9, 17), white, 2.6, true);
    }));
    out.push_back(icon("image/btnSetting.png", 21.2, 19.08,
                       [](QPainter& p, QSizeF s) { gear(p, glyphBox(s, 0.98), white, true); }));
    out.push_back(icon("images/btnSetting.png", 22, 22,
                       [](QPainter& p, QSizeF s) { gear(p, glyphBox(s, 0.86), white, false); }));
    out.push_back(icon("images/customIcon.png", 24, 24, [](QPainter& p, QSizeF s) {
        const QRectF b = glyphBox(s, 0.72);
        // Cells of 0.44 leave a gap of 0.12 of the box between them. With i = 3, i % 2 and i / 2
        // are both 1, which puts the cell at the lower right.
        const double cell = b.width() * 0.44;
        for (int i = 0; i < 4; ++i) {
            const QRectF r(b.left() + (i % 2) * (b.width() - cell), b.top() + (i / 2) * (b.height() - cell),
                           cell, cell);
            if (i == 1)
                p.fillPath(roundedRect(r, cell * 0.5), white);
            else
                p.fillPath(roundedRect(r, cell * 0.28), white);
        }
    }));
    out.push_back(icon("DIC/images/img_search.png", 25.5, 25.5,
                       [](QPainter& p, QSizeF s) { magnifier(p, glyphBox(s, 0.7), white); }));
    out.push_back(icon("images/statisticsIcon.png", 20, 18, [](QPainter& p, QSizeF s) {
        const QRectF b = glyphBox(s, 0.95);
        // Bars step by 1.6 widths, so 0.6 of a bar separates neighbours. From 0.06 they end at
        // 0.06 + 2 × 0.32 + 0.2 = 0.90 of the box.
        const double bar = b.width() * 0.2;
        const double heights[] = {0.45, 0.8, 0.6};
        for (int i = 0; i < 3; ++i) {
            const double h = b.height() * heights[i];
            p.fillPath(
                roundedRect(QRectF(b.left() + b.width() * 0.06 + i * bar * 1.6, b.bottom() - h, bar, h),
                            bar * 0.3),
                white);
        }
    }));
    out.push_back(
        icon("images/edit1.png", 20, 20, [](QPainter& p, QSizeF s) { pencil(p, glyphBox(s, 0.85), white); }));
    out.push_back(
        icon("images/edit.png", 25, 25, [](QPainter& p, QSizeF s) { pencil(p, glyphBox(s, 0.72), grey); }));
    out.push_back(icon("images/info.png", 22, 22, [](QPainter& p, QSizeF s) {
        const QRectF b = glyphBox(s, 0.8);
        p.setPen(roundPen(white, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(b);
        p.setPen(roundPen(white, 2));
        p.drawLine(QPointF(b.center().x(), b.top() + b.height() * 0.45),
                   QPointF(b.center().x(), b.bottom() - b.height() * 0.24));
        // The dot goes without a pen; the 2 unit stroke would take its radius from 1.2 to 2.2.
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(QPointF(b.center().x(), b.top() + b.height() * 0.27), 1.2, 1.2);
    }));
    out.push_back(icon("images/bt_add_heart_off_w.png", 49.5, 33, [](QPainter& p, QSizeF s) {
        p.strokePath(heartPath(QRectF(s.width() / 2 - 10, s.height() / 2 - 8.5, 20, 17)), roundPen(white, 2));
    }));
    out.push_back(icon("coop/X.png", 30, 30, [](QPainter& p, QSizeF s) {
        const QRectF b = glyphBox(s, 0.9);
        p.setPen(roundPen(white, 1.8));
        // Alpha 40 of 255, about 16%, gives a faint disc that still lets the background through.
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(b);
        cross(p, glyphBox(s, 0.34), white, 2);
    }));
    out.push_back(icon("images/voice4.png", 36, 36,
                       [](QPainter& p, QSizeF s) { speaker(p, glyphBox(s, 0.74), white); }));

    // Hearts: the outline reads on both themes, the filled one takes the theme colour.
    out.push_back(icon("images/heart.png", 27, 22.14, [](QPainter& p, QSizeF s) {
        // The insets are doubled in the size (4.5 and 9, 2.6 and 5.2), which centres an 18 × 16.94
        // heart. heart1.png uses the same box, so the two line up; change them together.
        p.strokePath(heartPath(QRectF(4.5, 2.6, s.width() - 9, s.height() - 5.2)), roundPen(grey, 1.7));
    }));
    out.push_back(icon("images/heart1.png", 27, 22.14, [](QPainter& p, QSizeF s) {
        p.fillPath(heartPath(QRectF(4.5, 2.6, s.width() - 9, s.height() - 5.2)), white);
    }));

    // Note icons.
    out.push_back(icon("lib/notebook/note2.png", 14.56, 14.56,
                       [](QPainter& p, QSizeF s) { note(p, glyphBox(s, 0.95), white); }));
    out.push_back(icon("lib/notebook/note00.png", 41, 41,
                       [](QPainter& p, QSizeF s) { note(p, glyphBox(s, 0.5), white); }));
    out.push_back(icon("lib/notebook/note000.png", 41, 41,
                       [](QPainter& p, QSizeF s) { note(p, glyphBox(s, 0.5), grey); }));
    // Draws the same as note00.png; the path is the one difference.
    out.push_back(icon("lib/notebook/note000w.png", 41, 41,
                       [](QPainter& p, QSizeF s) { note(p, glyphBox(s, 0.5), white); }));
    out.push_back(icon("lib/notebook/forbidden.png", 41.0 / 3, 41.0 / 3, [](QPainter& p, QSizeF s) {
        const QRectF b = glyphBox(s, 0.86);
        p.setPen(roundPen(red, 1.5));
        p.setBrush(Qt::white);
        p.drawEllipse(b);
        // Comes after the disc, whose white fill would hide it. Its ends lie 0.3 × √2 ≈ 0.42 of
        // the side from the centre, within the circle's 0.5.
        p.drawLine(QPointF(b.left() + b.width() * 0.2, b.top() + b.height() * 0.2),
                   QPointF(b.right() - b.width() * 0.2, b.bottom() - b.height() * 0.2));
    }));

    // Answer marks.
    out.push_back(icon("images/right.png", 22.3, 19.1, [](QPainter& p, QSizeF s) {
        tick(p, QRectF(4, 4.5, s.width() - 8, s.height() - 9), green, 2.8);
    }));
    out.push_back(icon("images/wrong.png", 19.1, 19.1,
                       [](QPainter& p, QSizeF s) { cross(p, glyphBox(s, 0.5), red, 2.8); }));
    out.push_back(icon("images/circled2.png", 12.5, 12.5, [](QPainter& p, QSizeF s) {
        p.setPen(roundPen(white, 1.7));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(glyphBox(s, 0.8));
    }));
    out.push_back(icon("images/wrong2.png", 12.3, 12.3,
                       [](QPainter& p, QSizeF s) { cross(p, glyphBox(s, 0.66), white, 1.8); }));
    out.push_back(icon("images/tick.png", 21.56, 18.48, [](QPainter& p, QSizeF s) {
        tick(p, QRectF(3.5, 4, s.width() - 7, s.height() - 8), blue, 2.6);
    }));
    // The tick covers 12 units and the frame of checkBox2.png 18.24, both centred in 24 × 24, so
    // laid over each other the tick sits inside the frame.
    out.push_back(
        icon("image/tick2.png", 24, 24, [](QPainter& p, QSizeF s) { tick(p, glyphBox(s, 0.5), blue, 2.6); }));
    out.push_back(icon("image/checkBox2.png", 24, 24, [](QPainter& p, QSizeF s) {
        p.setPen(QPen(grey, 1.4));
        p.setBrush(Qt::white);
        p.drawRoundedRect(glyphBox(s, 0.76), 4, 4);
    }));
    out.push_back(icon("images/ticks1.png", 35, 35, [](QPainter& p, QSizeF s) {
        p.setPen(QPen(white, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(glyphBox(s, 0.6), 5, 5);
    }));
    out.push_back(icon("images/ticks0.png", 35, 35,
                       [](QPainter& p, QSizeF s) { tick(p, glyphBox(s, 0.34), white, 3); }));

    // Question header controls, at 15 × 15: light glyphs for the dark theme, dark ones for the light theme.
    const auto jump = [](const QColor& colour) {
        return [colour](QPainter& p, QSizeF s) {
            const QRectF b = glyphBox(s, 0.6);
            // Both arrows take 0.45 of the box's width and the second starts at 0.55: in a 9 unit
            // box that is 4.05 apiece with 0.9 between.
            chevron(p, QRectF(b.left(), b.top(), b.width() * 0.45, b.height()), colour, 1.6, false);
            chevron(p, QRectF(b.left() + b.width() * 0.55, b.top(), b.width() * 0.45, b.height()), colour,
                    1.6, false);
        };
    };
    out.push_back(icon("images/last.png", 15, 15, jump(white)));
    out.push_back(icon("images/last1.png", 15, 15, jump(darkGrey)));
    const auto fontSize = [](bool larger) {
        return [larger](QPainter& p, QSizeF s) {
            QFont font = pictureFont(40);
            font.setBold(true);
            const double h = larger ? 9.5 : 7;
            // The extra 1.2 sets the two letters' boxes on nearly the same bottom: (15 − 7) / 2 +
            // 1.2 + 7 = 12.2 for the small one, 2.75 + 9.5 = 12.25 for the large.
            p.fillPath(textPath("A", font, QRectF(1.6, (s.height() - h) / 2 + (larger ? 0 : 1.2), 7.5, h)),
                       grey);
            p.setPen(roundPen(grey, 1.3));
            const QPointF c(11.6, 5.2);
            p.drawLine(c - QPointF(1.8, 0), c + QPointF(1.8, 0));
            if (larger)
                p.drawLine(c - QPointF(0, 1.8), c + QPointF(0, 1.8));
        };
    };
    out.push_back(icon("images/fontSize1.png", 15, 15, fontSize(false)));
    out.push_back(icon("images/fontSize2.png", 15, 15, fontSize(true)));

    // Settings rows.
    out.push_back(icon("images/arrowMore.png", 20, 20, [](QPainter& p, QSizeF s) {
        chevron(p, QRectF(s.width() / 2 - 2.8, s.height() / 2 - 5.5, 5.6, 11), grey, 2, false);
    }));
    out.push_back(icon("images/turn2.png", 24, 24,
                       [](QPainter& p, QSizeF s) { circularArrow(p, glyphBox(s, 0.72), grey, 2); }));
    // Painted from back to front: handles, cup, stem, foot, star. The cup has to follow the
    // handles to cover what overlaps.
    out.push_back(icon("images/prize.png", 26, 26, [](QPainter& p, QSizeF s) {
        const QRectF b = glyphBox(s, 0.8);
        const double w = b.width();
        const QColor shade(222, 170, 60);
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(shade, w * 0.08));
        // From 90 degrees through 180 more is the left half of the oval; the right handle starts
        // at −90 for the mirrored half.
        p.drawArc(QRectF(b.left(), b.top() + w * 0.08, w * 0.36, w * 0.34), 90 * 16, 180 * 16);
        p.drawArc(QRectF(b.right() - w * 0.36, b.top() + w * 0.08, w * 0.36, w * 0.34), -90 * 16, 180 * 16);
        QPainterPath cup;
        cup.moveTo(b.left() + w * 0.2, b.top());
        cup.lineTo(b.right() - w * 0.2, b.top());
        // The first control point is straight below the rim and the second level with the bottom,
        // so the side starts upright and the two halves meet at the base without a corner.
        cup.cubicTo(b.right() - w * 0.2, b.top() + w * 0.45, b.center().x() + w * 0.12, b.top() + w * 0.58,
                    b.center().x(), b.top() + w * 0.58);
        cup.cubicTo(b.center().x() - w * 0.12, b.top() + w * 0.58, b.left() + w * 0.2, b.top() + w * 0.45,
                    b.left() + w * 0.2, b.top());
        p.fillPath(cup, gold);
        p.fillRect(QRectF(b.center().x() - w * 0.06, b.top() + w * 0.56, w * 0.12, w * 0.2), shade);
        p.fillPath(
            roundedRect(QRectF(b.center().x() - w * 0.24, b.top() + w * 0.76, w * 0.48, w * 0.16), w * 0.05),
            shade);
        p.fillPath(starPath(QPointF(b.center().x(), b.top() + w * 0.24), w * 0.13, w * 0.055, 5), white);
    }));
    out.push_back(icon("images/computer.png", 24, 24, [](QPainter& p, QSizeF s) {
        const QRectF b = glyphBox(s, 0.74);
        const double w = b.width();
        p.setPen(roundPen(grey, w * 0.09));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(b.left(), b.top() + w * 0.04, w, w * 0.64), w * 0.08, w * 0.08);
        // The stand starts at 0.7, inside the screen's frame, whose stroke reaches 0.68 + 0.045 =
        // 0.725, so the two touch.
        p.drawLine(QPointF(b.center().x(), b.top() + w * 0.7), QPointF(b.center().x(), b.top() + w * 0.86));
        p.drawLine(QPointF(b.left() + w * 0.26, b.top() + w * 0.9),
                   QPointF(b.right() - w * 0.26, b.top() + w * 0.9));
    }));

    // Achievements: coloured, on the plain page.
    out.push_back(icon("images/achievement1.png", 22, 22, [](QPainter& p, QSizeF s) {
        const QRectF b = glyphBox(s, 0.86);
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawEllipse(b);
        p.setPen(roundPen(white, 1.6));
        p.drawLine(b.center(), b.center() - QPointF(0, b.height() * 0.3));
        p.drawLine(b.center(), b.center() + QPointF(b.width() * 0.22, b.height() * 0.1));
    }));
    out.push_back(icon("images/achievement2.png", 22, 22, [](QPainter& p, QSizeF s) {
        const QRectF b = glyphBox(s, 0.86);
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawEllipse(b);
        tick(p, glyphBox(s, 0.42), white, 1.9);
    }));
    out.push_back(icon("images/achievement3.png", 22, 22, [](QPainter& p, QSizeF s) {
        const QRectF b = glyphBox(s, 0.86);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 146, 72));
        p.drawEllipse(b);
        pencil(p, glyphBox(s, 0.5), white);
    }));

    // Browser bar: dark glyphs on a light bar.
    out.push_back(icon("lib/webView/webBack.png", 42, 44, [](QPainter& p, QSizeF s) {
        chevron(p, QRectF(s.width() / 2 - 6, s.height() / 2 - 11, 12, 22), darkGrey, 3.4, true);
    }));
    out.push_back(icon("lib/webView/webReflash.png", 46, 46,
                       [](QPainter& p, QSizeF s) { circularArrow(p, glyphBox(s, 0.6), darkGrey, 3.4); }));
    out.push_back(icon("lib/webView/webClose2.png", 36, 28.8, [](QPainter& p, QSizeF s) {
        cross(p, QRectF(s.width() / 2 - 9, s.height() / 2 - 9, 18, 18), darkGrey, 3.4);
    }));
    out.push_back(icon("lib/webView/webDic.png", 24, 24, [](QPainter& p, QSizeF s) {
        const QRectF b = glyphBox(s, 0.86);
        const double w = b.width();
        QPainterPath book;
        // One closed outline: from the top of the spine down the left page, back along the bottom
        // to the spine, then the right page as its mirror image. The last curve ends on the
        // starting point, so no closeSubpath is needed.
        book.moveTo(b.center().x(), b.top() + w * 0.18);
        book.cubicTo(b.center().x() - w * 0.2, b.top() + w * 0.06, b.left() + w * 0.1, b.top() + w * 0.08,
                     b.left(), b.top() + w * 0.12);
        book.lineTo(b.left(), b.bottom() - w * 0.1);
        book.cubicTo(b.left() + w * 0.14, b.bottom() - w * 0.16, b.center().x() - w * 0.2,
                     b.bottom() - w * 0.16, b.center().x(), b.bottom() - w * 0.04);
        book.cubicTo(b.center().x() + w * 0.2, b.bottom() - w * 0.16, b.right() - w * 0.14,
                     b.bottom() - w * 0.16, b.right(), b.bottom() - w * 0.1);
        book.lineTo(b.right(), b.top() + w * 0.12);
        book.cubicTo(b.right() - w * 0.1, b.top() + w * 0.08, b.center().x() + w * 0.2, b.top() + w * 0.06,
                     b.center().x(), b.top() + w * 0.18);
        p.strokePath(book, roundPen(darkGrey, w * 0.1));
        p.setPen(roundPen(darkGrey, w * 0.08));
        p.drawLine(QPointF(b.center().x(), b.top() + w * 0.2),
                   QPointF(b.center().x(), b.bottom() - w * 0.08));
    }));
    out.push_back(icon("lib/webView/hide.png", 20.5, 20.5, [](QPainter& p, QSizeF s) {
        const QRectF b = glyphBox(s, 0.7);
        QPainterPath down;
        down.moveTo(b.left() + b.width() * 0.2, b.top());
        down.lineTo(b.center().x(), b.top() + b.height() * 0.42);
        down.lineTo(b.right() - b.width() * 0.2, b.top());
        p.strokePath(down, roundPen(darkGrey, 2));
        // strokePath uses the pen handed to it and leaves the painter's alone, so drawLine needs
        // this one set.
        p.setPen(roundPen(darkGrey, 2));
        p.drawLine(QPointF(b.left(), b.bottom() - 1.5), QPointF(b.right(), b.bottom() - 1.5));
    }));

    // Word search field.
    const auto clear = [](const QColor& disc) {
        return [disc](QPainter& p, QSizeF s) {
            p.setPen(Qt::NoPen);
            p.setBrush(disc);
            p.drawEllipse(glyphBox(s, 0.42));
            cross(p, glyphBox(s, 0.17), white, 1.7);
        };
    };
    out.push_back(icon("DIC/images/delete.png", 40, 40, clear(QColor(190, 197, 206))));
    out.push_back(icon("DIC/images/delete1.png", 40, 40, clear(QColor(140, 150, 163))));

    // The selection mark of the chooser: a ring around the item and a check badge.
    out.push_back(icon("images/ui_select.png", 32.5, 32.5, [](QPainter& p, QSizeF s) {
        p.setPen(QPen(blue, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(glyphBox(s, 0.92));
        const QPointF c(s.width() * 0.8, s.height() * 0.8);
        // The badge lies over the ring, so it is drawn later, and its white rim sets the blue disc
        // off from the blue ring.
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(blue);
        p.drawEllipse(c, 5, 5);
        tick(p, QRectF(c.x() - 2.4, c.y() - 2, 4.8, 4), white, 1.3);
    }));
}

} // namespace resgen
