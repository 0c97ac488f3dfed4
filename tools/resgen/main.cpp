// Draws every interface picture of the app into the folder named on the command line.
#include "tools/resgen/Picture.h"
#include "tools/resgen/Sound.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <cstdio>

namespace {

// Collects picture descriptions from the add functions into one list, then rasterises them in that
// order to PNG files under the output folder and writes the button sound last. Folders are created
// as needed, and each saved picture prints a table row with its pixel and unit sizes. Failures end
// in exit code 1, wrong usage in 2.
bool render(const resgen::Picture& picture, const QDir& root) {
    const int width = static_cast<int>(std::lround(picture.units.width() * picture.scale));
    const int height = static_cast<int>(std::lround(picture.units.height() * picture.scale));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                               QPainter::TextAntialiasing);
        // Uses the rounded pixel size rather than picture.scale, so the unit box fills the image
        // exactly: 90 by 30 units at 1.75 give 158 by 53 pixels.
        painter.scale(width / picture.units.width(), height / picture.units.height());
        picture.draw(painter, picture.units);
    }
    const QString file = root.filePath(picture.path);
    if (!QDir().mkpath(QFileInfo(file).path()) || !image.save(file, "PNG")) {
        std::fprintf(stderr, "resgen: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("| %s | %d × %d | %g × %g |\n", qPrintable(picture.path), width, height,
                picture.units.width(), picture.units.height());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before text can be drawn with fonts.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: resgen OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    std::vector<resgen::Picture> pictures;
    resgen::addIcons(pictures);
    resgen::addPanels(pictures);
    resgen::addStars(pictures);
    resgen::addQuestionPictures(pictures);
    resgen::addExplanationPictures(pictures);
    resgen::addMoreAppIcons(pictures);
    bool ok = true;
    // render stands left of && so that one failure does not skip the remaining pictures.
    for (const auto& picture : pictures)
        ok = render(picture, root) && ok;
    ok = resgen::writeButtonSound(root.filePath("sound/btn.mp3")) && ok;
    return ok ? 0 : 1;
}
