#pragma once

#include "engine/Files.h"
#include "engine/Host.h"
#include "hosts/qt/ImageLibrary.h"
#include "hosts/qt/TextLayouts.h"

#include <string>

namespace qthost {

// The engine's host on Qt: text measured with the same layouts the renderer draws, pictures
// from the resource folder, and a screen that is the window (or the offscreen image).
class QtHost final : public engine::Host {
  public:
    static constexpr int kAndroidApiLevel = 30;

    QtHost(engine::ResourceFolder resources, std::string platform, int pixelWidth, int pixelHeight);

    engine::TextSize measureText(std::string_view text, const engine::FontSpec& font,
                                 double wrapWidth) const override;
    std::optional<engine::ImageInfo> loadImage(std::string_view file) const override;
    engine::ScreenMetrics screen() const override;
    std::string platformName() const override { return platform_; }
    int androidApiLevel() const override { return platform_ == "Android" ? kAndroidApiLevel : 0; }

    void setPixelSize(int width, int height);
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

    // Shared with the renderer; caches, so they change under const calls.
    TextLayouts& textLayouts() const { return layouts_; }
    ImageLibrary& images() const { return images_; }

  private:
    std::string platform_;
    int pixelWidth_;
    int pixelHeight_;
    mutable TextLayouts layouts_;
    mutable ImageLibrary images_;
};

} // namespace qthost
