#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

namespace resgen {

// Draws in content units: the painter maps the picture's unit box onto its pixels.
using Draw = std::function<void(QPainter&, QSizeF)>;

struct Picture {
    QString path;
    QSizeF units;
    double scale;
    Draw draw;
};

void addIcons(std::vector<Picture>& out);
void addPanels(std::vector<Picture>& out);
void addStars(std::vector<Picture>& out);
void addQuestionPictures(std::vector<Picture>& out);
void addExplanationPictures(std::vector<Picture>& out);
void addMoreAppIcons(std::vector<Picture>& out);

// Shared palette, so every picture speaks the same colours.
namespace palette {
inline const QColor white{255, 255, 255};
inline const QColor blue{89, 157, 222};
inline const QColor gold{246, 204, 98};
inline const QColor green{67, 181, 129};
inline const QColor red{232, 84, 96};
inline const QColor grey{140, 150, 163};
inline const QColor darkGrey{84, 92, 104};
inline const QColor lightGrey{226, 230, 236};
} // namespace palette

QPen roundPen(const QColor& colour, double width);
// The face every picture's text is set in, at a size in content units.
QFont pictureFont(double size);
QPainterPath starPath(QPointF centre, double outer, double inner, int points, double rotationDegrees = -90);
QPainterPath heartPath(QRectF box);
QPainterPath roundedRect(QRectF box, double radius);
// A rectangle whose top corners (or bottom corners) alone are rounded.
QPainterPath capRect(QRectF box, double radius, bool roundTop);
QPainterPath textPath(const QString& text, const QFont& font, QRectF box);
// A soft shadow of a rounded rectangle, built from stacked translucent outlines.
void softShadow(QPainter& p, QRectF box, double radius, double spread, double alpha);

} // namespace resgen
