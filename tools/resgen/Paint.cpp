/*
 * Supplies drawing helpers that the picture files share: pens and fonts with common settings,
 * paths for shapes and text, and a soft shadow. The path builders hold no state and paint nothing;
 * callers fill or stroke the result. softShadow is the exception: it paints at once, so it has to
 * run before the shape that is to lie on top of it.
 */
#include "tools/resgen/Picture.h"

#include <QFontMetricsF>
#include <cmath>
#include <numbers>

namespace resgen {

QPen roundPen(const QColor& colour, double width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QFont pictureFont(double size) {
    QFont font("Noto Sans CJK TC");
    // Truncates, so 12.9 becomes 12; sizes below 1 would give 0, which Qt rejects.
    font.setPixelSize(static_cast<int>(size));
    return font;
}

QPainterPath starPath(QPointF centre, double outer, double inner, int points, double rotationDegrees) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate: 5 points give 10 corners, 36 degrees apart.
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = (rotationDegrees + 180.0 * i / points) * std::numbers::pi / 180.0;
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

QPainterPath heartPath(QRectF box) {
    const double x = box.x(), y = box.y(), w = box.width(), h = box.height();
    QPainterPath path;
    path.moveTo(x + w * 0.5, y + h);
    path.cubicTo(x + w * 0.15, y + h * 0.72, x, y + h * 0.52, x, y + h * 0.3);
    path.cubicTo(x, y + h * 0.1, x + w * 0.14, y, x + w * 0.28, y);
    path.cubicTo(x + w * 0.39, y, x + w * 0.47, y + h * 0.07, x + w * 0.5, y + h * 0.18);
    path.cubicTo(x + w * 0.53, y + h * 0.07, x + w * 0.61, y, x + w * 0.72, y);
    path.cubicTo(x + w * 0.86, y, x + w, y + h * 0.1, x + w, y + h * 0.3);
    path.cubicTo(x + w, y + h * 0.52, x + w * 0.85, y + h * 0.72, x + w * 0.5, y + h);
    path.closeSubpath();
    return path;
}

QPainterPath roundedRect(QRectF box, double radius) {
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

QPainterPath capRect(QRectF box, double radius, bool roundTop) {
    // A half-height square block united with the rounded one squares off two corners.
    QPainterPath rounded = roundedRect(box, radius);
    QPainterPath square;
    if (roundTop)
        square.addRect(box.adjusted(0, box.height() / 2, 0, 0));
    else
        square.addRect(box.adjusted(0, 0, 0, -box.height() / 2));
    return rounded.united(square).simplified();
}

QPainterPath textPath(const QString& text, const QFont& font, QRectF box) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // The smaller ratio keeps the proportions; the text needs a visible outline, as its bounds are
    // divisors.
    const double fit = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(fit, fit);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}

void softShadow(QPainter& p, QRectF box, double radius, double spread, double alpha) {
    const int steps = 24;
    p.save();
    p.setPen(Qt::NoPen);
    // Largest layer first, so the darkness builds inwards. At alpha 0.35 the outermost truncates
    // to 0 and the innermost, with falloff 0.96, to 10.
    for (int i = steps; i >= 1; --i) {
        const double grow = spread * i / steps;
        const double falloff = 1.0 - static_cast<double>(i) / (steps + 1);
        p.setBrush(QColor(0, 0, 0, static_cast<int>(255 * alpha * falloff * falloff / steps * 3)));
        p.drawPath(roundedRect(box.adjusted(-grow, -grow, grow, grow), radius + grow));
    }
    p.restore();
}

} // namespace resgen
