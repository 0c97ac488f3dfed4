#pragma once

#include "engine/Files.h"
#include "engine/Host.h"
#include "engine/display/Color.h"

#include <QImage>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qthost {

// The resource pictures, decoded once. A picture's natural size in content units is its size
// in pixels (there are no alternative sets by screen density); SVG pictures are drawn at a
// multiple of their own size so they stay sharp in a large window.
class ImageLibrary {
  public:
    explicit ImageLibrary(engine::ResourceFolder resources) : resources_(std::move(resources)) {}

    std::optional<engine::ImageInfo> naturalSize(std::string_view file);
    // Null when the file is missing or does not decode.
    const QImage* image(std::string_view file);
    // The picture multiplied by a colour (a tint), alpha kept.
    const QImage* tinted(std::string_view file, engine::Color tint);
    // A mask's shape: the picture's luminance as alpha (white shows, black hides).
    const QImage* maskShape(std::string_view file);

    const engine::ResourceFolder& resources() const { return resources_; }

  private:
    struct Entry {
        QImage image;
        engine::ImageInfo natural;
    };
    const Entry* load(std::string_view file);

    engine::ResourceFolder resources_;
    std::map<std::string, std::optional<Entry>, std::less<>> images_;
    std::map<std::string, QImage, std::less<>> derived_;
};

} // namespace qthost
