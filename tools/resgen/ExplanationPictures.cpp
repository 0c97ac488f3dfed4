// Explanation pictures of two shipped questions, so that the explanation's picture road is seen:
// one that is the whole explanation (offered by its ".PNG" alone) and one drawn above a text.
#include "tools/resgen/Picture.h"

#include <algorithm>

namespace resgen {

namespace {

// The odd numbers 1, 3, 5, 7 as L-shaped layers of dots that build the squares 1, 4, 9, 16.
void oddSquares(QPainter& p, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), palette::white);
    const QColor layers[] = {palette::blue, palette::green, palette::gold, palette::red};
    const double step = 22, left = 24, top = 22, radius = 7;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            p.setPen(Qt::NoPen);
            p.setBrush(layers[std::max(row, column)]);
            p.drawEllipse(QPointF(left + column * step, top + row * step), radius, radius);
        }
    }
    p.setPen(palette::darkGrey);
    p.setFont(pictureFont(12));
    const double x = left + 4 * step + 10;
    const char* lines[] = {"1 = 1²", "1 + 3 = 2²", "1 + 3 + 5 = 3²", "1 + 3 + 5 + 7 = 4²"};
    for (int i = 0; i < 4; ++i) {
        p.drawText(QRectF(x, top + i * step - 9, size.width() - x - 4, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   lines[i]);
    }
    p.setFont(pictureFont(11));
    p.setPen(palette::grey);
    p.drawText(QRectF(8, size.height() - 22, size.width() - 16, 16), Qt::AlignLeft,
               "公差 2，第 n 項 2n − 1，前 n 項和 n²");
}

// The foot of the perpendicular from the origin to 3x − 4y + 5 = 0, one unit away.
void perpendicularFoot(QPainter& p, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), palette::white);
    const QPointF o(size.width() * 0.55, size.height() * 0.62);
    const double unit = 40;
    auto at = [&](double x, double y) { return QPointF(o.x() + x * unit, o.y() - y * unit); };
    p.setPen(roundPen(palette::lightGrey, 1));
    for (int i = -3; i <= 2; ++i) {
        p.drawLine(at(i, -1.3), at(i, 1.6));
    }
    p.setPen(roundPen(palette::grey, 1.2));
    p.drawLine(at(-3.2, 0), at(2.4, 0));
    p.drawLine(at(0, -1.4), at(0, 1.7));
    p.setPen(roundPen(palette::blue, 2.5));
    p.drawLine(at(-3, -1), at(1.4, 2.3));
    p.setPen(roundPen(palette::red, 2));
    const QPointF foot = at(-0.6, 0.8);
    p.drawLine(at(0, 0), foot);
    p.setBrush(palette::red);
    p.drawEllipse(foot, 3, 3);
    p.setPen(palette::darkGrey);
    p.setFont(pictureFont(12));
    p.drawText(QRectF(foot.x() - 92, foot.y() - 22, 88, 16), Qt::AlignRight, "(−3/5, 4/5)");
    p.drawText(QRectF(o.x() + 6, o.y() + 4, 40, 16), Qt::AlignLeft, "O");
    p.drawText(QRectF(8, 6, size.width() - 16, 16), Qt::AlignLeft, "d = |5| / √(3² + 4²) = 1");
}

} // namespace

void addExplanationPictures(std::vector<Picture>& out) {
    out.push_back({"dataImage/math_110_6_DDD.PNG", {240, 130}, 1.8, oddSquares});
    out.push_back({"dataImage/mathA_113_3_DDD.png", {240, 150}, 1.8, perpendicularFoot});
}

} // namespace resgen
