/*
 * Turns the engine's font requests into Qt fonts: the requested name picks a list of families with
 * bold and italic flags, and the size in pixels becomes a point size. Qt looks through the
 * families in list order, so each list ends with the Chinese sans face. A name without a case of
 * its own is passed on as a family name.
 */
#include "hosts/qt/Fonts.h"

#include <QStringList>

namespace qthost {

namespace {

constexpr double kImageDpi = 96;
const QString kChineseSans = QStringLiteral("Noto Sans CJK TC");
const QString kChineseSerif = QStringLiteral("Noto Serif CJK TC");

struct Face {
    QStringList families;
    bool bold = false;
    bool italic = false;
};

Face faceFor(std::string_view name) {
    if (name == engine::kSystemFontBold) {
        return {{kChineseSans}, true, false};
    }
    if (name == "Times-Bold") {
        return {{kChineseSerif, kChineseSans}, true, false};
    }
    // Noto Serif CJK has no italic; DejaVu Serif's Latin italic leads, Chinese stays upright.
    if (name == "Times-Italic") {
        return {{QStringLiteral("DejaVu Serif"), kChineseSerif, kChineseSans}, false, true};
    }
    if (name == "Times" || name == "Times-Roman") {
        return {{kChineseSerif, kChineseSans}, false, false};
    }
    if (name == "Helvetica-Bold") {
        return {{kChineseSans}, true, false};
    }
    if (name.empty() || name == engine::kSystemFont || name == "Helvetica") {
        return {{kChineseSans}, false, false};
    }
    // Any other installed family, with the Chinese face behind it.
    return {
        {QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), kChineseSans}, false, false};
}

} // namespace

// A point is 1/72 inch, so 16 pixels at 96 dpi give 16 * 72 / 96 = 12 points.
double pointSizeForPixels(double pixels) {
    return pixels * 72.0 / kImageDpi;
}

QFont fontFor(const engine::FontSpec& fontSpec) {
    const Face face = faceFor(fontSpec.name);
    QFont font;
    font.setFamilies(face.families);
    font.setBold(face.bold);
    font.setItalic(face.italic);
    // Qt wants a size above zero, so zero or less counts as one pixel, which is 0.75 points.
    font.setPointSizeF(pointSizeForPixels(fontSpec.size > 0 ? fontSpec.size : 1));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

} // namespace qthost
