/*
 * Loads resource pictures as premultiplied ARGB images and keeps them, along with tinted copies
 * and mask shapes made from them. Requests go through load, which decodes a file at its first use;
 * tinted and maskShape build on its result and store theirs in a second map, under a key that
 * names the operation. The returned pointers lead into the maps, whose entries nothing here
 * removes or replaces, so they stay good while the library lives.
 */
#include "hosts/qt/ImageLibrary.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdio>

namespace qthost {

namespace {

constexpr int kSvgOversampling = 3;

bool isSvg(std::string_view file) {
    // A bare ".svg" with nothing before it does not count, and a mixed-case ending such as ".Svg"
    // goes to QImageReader.
    return file.size() > 4 && (file.ends_with(".svg") || file.ends_with(".SVG"));
}

QString pathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace

const ImageLibrary::Entry* ImageLibrary::load(std::string_view file) {
    // A failure is kept as an empty optional, so a missing or broken file is not looked up and
    // decoded again at each request.
    if (auto found = images_.find(file); found != images_.end()) {
        return found->second ? &*found->second : nullptr;
    }
    std::optional<Entry> entry;
    if (const auto path = resources_.lookup(file)) {
        if (isSvg(file)) {
            QSvgRenderer svg(pathText(*path));
            if (svg.isValid()) {
                const QSize natural = svg.defaultSize();
                // An SVG of 20 by 10 gets an image of 60 by 30, while its natural size stays 20 by
                // 10.
                QImage image(natural * kSvgOversampling, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                QPainter painter(&image);
                svg.render(&painter);
                // The painter has to let go of the image before it is moved into the entry.
                painter.end();
                entry = Entry{std::move(image), {double(natural.width()), double(natural.height())}};
            }
        } else {
            QImageReader reader(pathText(*path));
            QImage image = reader.read();
            if (!image.isNull()) {
                image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
                const engine::ImageInfo natural{double(image.width()), double(image.height())};
                entry = Entry{std::move(image), natural};
            }
        }
    }
    auto [slot, added] = images_.emplace(std::string(file), std::move(entry));
    return slot->second ? &*slot->second : nullptr;
}

std::optional<engine::ImageInfo> ImageLibrary::naturalSize(std::string_view file) {
    const Entry* entry = load(file);
    return entry ? std::optional(entry->natural) : std::nullopt;
}

const QImage* ImageLibrary::image(std::string_view file) {
    const Entry* entry = load(file);
    return entry ? &entry->image : nullptr;
}

const QImage* ImageLibrary::tinted(std::string_view file, engine::Color tint) {
    const QImage* source = image(file);
    if (!source) {
        return nullptr;
    }
    char key[96];
    // Tints that agree to four decimals share one picture. The tint's alpha is left out of the key
    // because the result does not depend on it.
    std::snprintf(key, sizeof key, "tint %.4f %.4f %.4f|", tint.r, tint.g, tint.b);
    const std::string name = key + std::string(file);
    if (auto found = derived_.find(name); found != derived_.end()) {
        return &found->second;
    }
    // Premultiplied pixels scale by the tint component-wise, alpha kept.
    QImage result(source->size(), QImage::Format_ARGB32_Premultiplied);
    // A tint can come from a stored colour holding any number; out of 0 to 1 it counts as the end.
    const auto factor = [](double component) { return int(std::clamp(component, 0.0, 1.0) * 256); };
    // A component of 1 gives 256 rather than 255, so that the shift by 8 leaves the channel as it
    // was: 200 * 256 >> 8 = 200. A component of 0.5 gives 200 * 128 >> 8 = 100.
    const int red = factor(tint.r), green = factor(tint.g), blue = factor(tint.b);
    for (int y = 0; y < source->height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source->constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < source->width(); ++x) {
            const QRgb p = in[x];
            out[x] = qRgba(qRed(p) * red >> 8, qGreen(p) * green >> 8, qBlue(p) * blue >> 8, qAlpha(p));
        }
    }
    return &derived_.emplace(name, std::move(result)).first->second;
}

const QImage* ImageLibrary::maskShape(std::string_view file) {
    const QImage* source = image(file);
    if (!source) {
        return nullptr;
    }
    const std::string name = "mask|" + std::string(file);
    if (auto found = derived_.find(name); found != derived_.end()) {
        return &found->second;
    }
    QImage shape(source->size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source->height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source->constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(shape.scanLine(y));
        for (int x = 0; x < source->width(); ++x) {
            // Premultiplied: a transparent pixel of the mask picture hides too.
            const int level = qGray(in[x]);
            // The level in all four channels is white premultiplied by its own alpha: opaque white
            // gives 255, half-transparent white about 128.
            out[x] = qRgba(level, level, level, level);
        }
    }
    return &derived_.emplace(name, std::move(shape)).first->second;
}

} // namespace qthost
