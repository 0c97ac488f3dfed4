// The 31 star icons of the chooser (images/star1.png, star3.png, … star61.png) and the grey star.
// Each icon pairs one of fifteen shapes with a colour no other icon of that shape uses.
#include "tools/resgen/Picture.h"

#include <QLinearGradient>
#include <array>
#include <cmath>
#include <numbers>

namespace resgen {
namespace {

// Queues small square pictures for the renderer, drawn in a 36 by 36 box whose y axis points down.
// addStars turns an icon number into a shape index and a colour index and stores a callback. When
// the picture is drawn later, that callback expands the colour into a Tone and hands it to the
// shape function. Shape functions may leave pen and brush changed, because render gives every
// picture its own painter. The coordinates in them are literal numbers for this box, so changing
// kSide alone would not resize the drawings.
constexpr double kSide = 36; // largest size shown: the face of a memory card

// Filled by position as base, light, dark, both in tone and for the grey star, so the field order
// matters.
struct Tone {
    QColor base, light, dark;
};

// The factors are percentages of brightness: 128 multiplies it by 1.28 and 130 divides it by 1.3.
// For the first colour, brightness 246 falls to about 189 in the dark tone. In the light one it
// would pass 255, so Qt caps it and lowers the saturation instead.
Tone tone(const QColor& base) {
    return {base, base.lighter(128), base.darker(130)};
}

const std::array<QColor, 10> kColours = {{{246, 204, 98},
                                          {245, 150, 70},
                                          {236, 94, 94},
                                          {240, 120, 170},
                                          {156, 110, 220},
                                          {90, 110, 220},
                                          {89, 157, 222},
                                          {40, 180, 170},
                                          {90, 190, 100},
                                          {160, 170, 185}}};

const QPointF kCentre(kSide / 2, kSide / 2);

// Angles are in degrees and grow clockwise on screen, so a rotation of -90 puts the first corner
// at the top.
QPainterPath polygon(QPointF c, double r, int corners, double rotation) {
    QPainterPath path;
    for (int i = 0; i < corners; ++i) {
        const double a = (rotation + 360.0 * i / corners) * std::numbers::pi / 180;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Classic star with lit and shaded halves on every arm.
void faceted(QPainter& p, const Tone& t, QPointF c = kCentre, double r = 16.5) {
    const double inner = r * 0.45;
    p.fillPath(starPath(c, r, inner, 5), t.base);
    for (int i = 0; i < 5; ++i) {
        // Starts at -90 degrees to meet the default rotation of starPath. Adding 36 degrees moves
        // clockwise to the next notch, so the dark facet covers the clockwise half of the arm.
        // With the default centre and radius, the first facet runs from (18, 18) to the tip (18,
        // 1.5) and the notch near (22.4, 12.0).
        const double tip = (-90 + 72.0 * i) * std::numbers::pi / 180;
        const double side = tip + 36 * std::numbers::pi / 180;
        QPainterPath facet;
        facet.moveTo(c);
        facet.lineTo(c.x() + r * std::cos(tip), c.y() + r * std::sin(tip));
        facet.lineTo(c.x() + inner * std::cos(side), c.y() + inner * std::sin(side));
        facet.closeSubpath();
        p.fillPath(facet, t.dark);
    }
}

void rounded(QPainter& p, const Tone& t) {
    // A five-pointed star reaches its full radius above its centre but only about 0.81 of it
    // below, so it is moved down to look centred.
    const QPainterPath star = starPath(kCentre + QPointF(0, 0.8), 14, 6.6, 5);
    // A pen in the fill colour thickens the star by half its width, 2.25 units, which is why the
    // radius is only 14.
    p.setPen(roundPen(t.base, 4.5));
    p.setBrush(t.base);
    p.drawPath(star);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(14, 14), 2.2, 2.2);
}

void whiteStar(QPainter& p, QPointF c, double r) {
    p.fillPath(starPath(c, r, r * 0.44, 5), Qt::white);
}

void circleBadge(QPainter& p, const Tone& t) {
    QLinearGradient g(0, 2, 0, 34);
    g.setColorAt(0, t.light);
    g.setColorAt(1, t.dark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(kCentre, 16.5, 16.5);
    whiteStar(p, kCentre + QPointF(0, 0.8), 10);
}

void sixPoint(QPainter& p, const Tone& t) {
    p.fillPath(starPath(kCentre, 17, 9.6, 6), t.base);
    p.fillPath(polygon(kCentre, 7, 6, -90), t.light);
}

void sparkle(QPainter& p, const Tone& t) {
    p.fillPath(starPath(QPointF(16, 19), 15.5, 4.2, 4), t.base);
    p.fillPath(starPath(QPointF(29, 7), 5.5, 1.6, 4), t.light);
}

void outlined(QPainter& p, const Tone& t) {
    p.setPen(roundPen(t.dark, 2.8));
    p.setBrush(t.light);
    p.drawPath(starPath(kCentre + QPointF(0, 0.8), 15, 6.8, 5));
}

void medal(QPainter& p, const Tone& t) {
    p.setPen(Qt::NoPen);
    p.setBrush(t.dark);
    // The sign mirrors the ribbon tail about x = 18. The tails go first so that the disc, which
    // reaches down to y = 26.5, hides their upper ends.
    for (double side : {-1.0, 1.0}) {
        QPainterPath tail;
        tail.moveTo(18 + side * 3, 20);
        tail.lineTo(18 + side * 10, 34);
        tail.lineTo(18 + side * 6.5, 32);
        tail.lineTo(18 + side * 4.5, 35.5);
        tail.lineTo(18 - side * 1, 22);
        tail.closeSubpath();
        p.drawPath(tail);
    }
    p.setBrush(t.base);
    p.drawEllipse(QPointF(18, 14), 12.5, 12.5);
    p.setBrush(t.light);
    p.drawEllipse(QPointF(18, 14), 9.5, 9.5);
    whiteStar(p, QPointF(18, 14.6), 7);
}

void burst(QPainter& p, const Tone& t) {
    p.fillPath(starPath(kCentre, 17, 10.5, 8, -90), t.base);
    // Eight points lie 45 degrees apart, so a turn of 22.5 degrees aims the light tips at the
    // notches of the larger star.
    p.fillPath(starPath(kCentre, 11, 6.8, 8, -67.5), t.light);
}

void hexagonBadge(QPainter& p, const Tone& t) {
    p.setPen(roundPen(t.dark, 2));
    p.setBrush(t.base);
    p.drawPath(polygon(kCentre, 16, 6, -90));
    p.setPen(Qt::NoPen);
    whiteStar(p, kCentre + QPointF(0, 0.8), 9.5);
}

void shield(QPainter& p, const Tone& t) {
    QPainterPath body;
    body.moveTo(18, 1.5);
    body.cubicTo(23, 4.5, 28, 5.5, 32, 5.5);
    body.cubicTo(32, 20, 27, 29, 18, 34.5);
    body.cubicTo(9, 29, 4, 20, 4, 5.5);
    body.cubicTo(8, 5.5, 13, 4.5, 18, 1.5);
    body.closeSubpath();
    QLinearGradient g(4, 0, 32, 0);
    // Two stops almost at the same place give a hard edge instead of a blend: the gradient runs
    // from x = 4 to 32, so the colour flips at x = 18.
    g.setColorAt(0.5, t.base);
    g.setColorAt(0.5001, t.dark);
    p.fillPath(body, g);
    whiteStar(p, QPointF(18, 16.5), 8.5);
}

void doubled(QPainter& p, const Tone& t) {
    p.fillPath(starPath(kCentre + QPointF(0, 0.8), 17, 7.6, 5), t.dark);
    p.fillPath(starPath(kCentre + QPointF(0, 0.8), 11, 4.9, 5), t.light);
}

void seal(QPainter& p, const Tone& t) {
    p.fillPath(starPath(kCentre, 17, 14.5, 16, -90), t.base);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kCentre, 11, 11);
    p.setPen(Qt::NoPen);
    whiteStar(p, kCentre + QPointF(0, 0.6), 7.5);
}

void shooting(QPainter& p, const Tone& t) {
    for (int i = 0; i < 3; ++i) {
        const QPointF from(3 + i * 3.2, 24 + i * 4.5 - 4);
        p.setPen(roundPen(i == 1 ? t.base : t.light, 2.6));
        p.drawLine(from, from + QPointF(10 - i * 1.5, -8 + i * 1.2));
    }
    faceted(p, t, QPointF(23, 13), 12);
}

void tile(QPainter& p, const Tone& t) {
    p.fillPath(roundedRect(QRectF(2, 2, 32, 32), 8), t.base);
    // The added square-cornered strip, y = 10 to 18, fills in the lower rounded corners of the
    // first rectangle, leaving a highlight that is round at the top and flat at the middle.
    p.fillPath(roundedRect(QRectF(2, 2, 32, 16), 8).united(roundedRect(QRectF(2, 10, 32, 8), 0)).simplified(),
               QColor(255, 255, 255, 40));
    whiteStar(p, kCentre + QPointF(0, 0.8), 11);
}

void orbit(QPainter& p, const Tone& t) {
    p.save();
    p.translate(kCentre);
    p.rotate(-22);
    p.setPen(QPen(t.dark, 2));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. This is
    // the lower half of the ring, drawn before the star so that it passes behind; the upper half
    // follows after the star and passes in front.
    p.drawArc(QRectF(-17, -6, 34, 12), 180 * 16, 180 * 16);
    p.restore();
    p.fillPath(starPath(kCentre, 13, 5.8, 5), t.base);
    p.save();
    p.translate(kCentre);
    p.rotate(-22);
    p.setPen(QPen(t.dark, 2));
    p.drawArc(QRectF(-17, -6, 34, 12), 0, 180 * 16);
    p.restore();
}

using Shape = void (*)(QPainter&, const Tone&);
// The position here is the shape index, so reordering changes which icon gets which shape, and the
// length must match the 15 in addStars. faceted needs a wrapper because default arguments are not
// part of a function pointer's type.
const std::array<Shape, 15> kShapes = {{[](QPainter& p, const Tone& t) { faceted(p, t); }, rounded,
                                        circleBadge, sixPoint, sparkle, outlined, medal, burst, hexagonBadge,
                                        shield, doubled, seal, shooting, tile, orbit}};

} // namespace

void addStars(std::vector<Picture>& out) {
    for (int type = 0; type <= 30; ++type) {
        const int shape = type % 15;
        // Icons sharing a shape are 15 apart, and each step moves the colour by 4. Shape 0 thus
        // gets colours 0, 4 and 8 for types 0, 15 and 30, which are star1, star31 and star61.
        const int colour = (shape + 4 * (type / 15)) % 10;
        // The indices are captured by value because the callback runs after this loop has ended.
        out.push_back({QString("images/star%1.png").arg(2 * type + 1),
                       {kSide, kSide},
                       3,
                       [shape, colour](QPainter& p, QSizeF) { kShapes[shape](p, tone(kColours[colour])); }});
    }
    out.push_back({"images/star2.png", {kSide, kSide}, 3, [](QPainter& p, QSizeF) {
                       faceted(p, {QColor(208, 213, 220), QColor(224, 228, 233), QColor(188, 194, 203)});
                   }});
}

} // namespace resgen
