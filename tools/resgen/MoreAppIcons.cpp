// The icons of the page of our other apps, one per record of the app's own list, each a square
// in its own colour with the app's initial; the page rounds the corners itself.
#include "app/moreApp/otherAppsList.h"
#include "tools/resgen/Picture.h"

#include <QLinearGradient>
#include <nlohmann/json.hpp>

namespace resgen {

void addMoreAppIcons(std::vector<Picture>& out) {
    const auto list = nlohmann::json::parse(app::kOtherAppsList);
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        const QString name =
            QString::fromStdString(list[static_cast<std::size_t>(i)].at("A").get<std::string>());
        const int hue = 360 * i / count;
        out.push_back({"moreApp/" + name + ".png", {45, 45}, 3, [name, hue](QPainter& p, QSizeF s) {
                           const QRectF box(QPointF(0, 0), s);
                           QLinearGradient fill(box.topLeft(), box.bottomRight());
                           fill.setColorAt(0, QColor::fromHsv(hue, 120, 240));
                           fill.setColorAt(1, QColor::fromHsv((hue + 25) % 360, 200, 190));
                           p.fillRect(box, fill);
                           // A ring behind the initial, so icons of one colour family still differ.
                           p.setPen(roundPen(QColor(255, 255, 255, 70), s.width() * 0.06));
                           p.setBrush(Qt::NoBrush);
                           p.drawEllipse(box.center(), s.width() * 0.33, s.width() * 0.33);
                           const QRectF letter = box.adjusted(s.width() * 0.3, s.height() * 0.28,
                                                              -s.width() * 0.3, -s.height() * 0.28);
                           p.fillPath(textPath(name.left(1), pictureFont(30), letter), palette::white);
                       }});
    }
}

} // namespace resgen
