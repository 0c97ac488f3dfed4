// Pictures of a few shipped questions, so that the quiz's picture road is seen: a picture above
// the question (<N>_Q), one below it (<N>) and one of an option (<N>_<letter>), and a shared
// picture that the alias table names for the next question of the same passage.
#include "tools/resgen/Picture.h"

namespace resgen {

namespace {

// A spring scale holding a metal block over a beaker of water.
void springScale(QPainter& p, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), palette::white);
    const double cx = size.width() / 2;
    p.setPen(roundPen(palette::darkGrey, 2));
    p.drawLine(QPointF(cx, 6), QPointF(cx, 22));
    p.setBrush(palette::lightGrey);
    p.drawPath(roundedRect(QRectF(cx - 12, 22, 24, 40), 5));
    p.setPen(roundPen(palette::grey, 1));
    for (int i = 0; i < 5; ++i) {
        p.drawLine(QPointF(cx - 6, 28 + i * 7), QPointF(cx + 6, 28 + i * 7));
    }
    p.setPen(roundPen(palette::darkGrey, 1.5));
    p.drawLine(QPointF(cx, 62), QPointF(cx, 84));
    p.setBrush(palette::grey);
    p.drawRect(QRectF(cx - 10, 84, 20, 18));
    QColor water = palette::blue;
    water.setAlpha(70);
    p.fillRect(QRectF(cx - 40, 76, 80, 38), water);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(palette::darkGrey, 2));
    p.drawPolyline(QPolygonF(
        {QPointF(cx - 42, 64), QPointF(cx - 42, 116), QPointF(cx + 42, 116), QPointF(cx + 42, 64)}));
    p.setFont(pictureFont(11));
    p.drawText(QRectF(cx + 16, 30, 80, 16), Qt::AlignLeft, "3.0 N");
}

// The line y = 200 − 2x on axes of price and daily sales.
void demandLine(QPainter& p, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), palette::white);
    const QPointF origin(26, size.height() - 18);
    const double w = size.width() - 40, h = size.height() - 30;
    p.setPen(roundPen(palette::darkGrey, 1.5));
    p.drawLine(origin, origin + QPointF(w, 0));
    p.drawLine(origin, origin - QPointF(0, h));
    p.setPen(roundPen(palette::blue, 2.5));
    p.drawLine(origin - QPointF(0, h * 0.9), origin + QPointF(w * 0.9, 0));
    p.setPen(palette::darkGrey);
    p.setFont(pictureFont(10));
    p.drawText(QRectF(origin.x() + w - 12, origin.y() + 2, 20, 14), Qt::AlignLeft, "x");
    p.drawText(QRectF(origin.x() - 16, origin.y() - h - 2, 14, 14), Qt::AlignLeft, "y");
    p.drawText(QRectF(origin.x() - 24, origin.y() - h * 0.9 - 7, 22, 14), Qt::AlignRight, "200");
    p.drawText(QRectF(origin.x() + w * 0.9 - 10, origin.y() + 2, 24, 14), Qt::AlignLeft, "100");
}

// The line 3x − 4y + 5 = 0 and its distance to the origin.
void lineDistance(QPainter& p, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), palette::white);
    const QPointF o(size.width() / 2, size.height() / 2 + 10);
    const double unit = 22;
    p.setPen(roundPen(palette::grey, 1));
    p.drawLine(QPointF(8, o.y()), QPointF(size.width() - 8, o.y()));
    p.drawLine(QPointF(o.x(), 8), QPointF(o.x(), size.height() - 8));
    auto at = [&](double x, double y) { return QPointF(o.x() + x * unit, o.y() - y * unit); };
    p.setPen(roundPen(palette::blue, 2.5));
    p.drawLine(at(-4, -7.0 / 4), at(3, 14.0 / 4));
    p.setPen(roundPen(palette::red, 1.5));
    p.drawLine(at(0, 0), at(-0.6, 0.8));
    p.setBrush(palette::red);
    p.drawEllipse(at(0, 0), 2.5, 2.5);
}

// The answer's picture: a distance of one unit marked on a ruler.
void unitRuler(QPainter& p, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), palette::white);
    p.setPen(roundPen(palette::darkGrey, 1.5));
    p.setBrush(palette::lightGrey);
    p.drawRect(QRectF(6, size.height() / 2 - 8, size.width() - 12, 16));
    for (int i = 0; i <= 4; ++i) {
        const double x = 10 + i * (size.width() - 20) / 4;
        p.drawLine(QPointF(x, size.height() / 2 - 8), QPointF(x, size.height() / 2));
    }
}

} // namespace

void addQuestionPictures(std::vector<Picture>& out) {
    out.push_back({"dataImage/science_113_12_Q.PNG", {220, 120}, 1.8, springScale});
    out.push_back({"dataImage/mathA_113_17_Q.PNG", {200, 120}, 1.8, demandLine});
    out.push_back({"dataImage/mathA_113_3.png", {200, 140}, 1.8, lineDistance});
    out.push_back({"dataImage/mathA_113_3_A.png", {90, 30}, 1.75, unitRuler});
}

} // namespace resgen
