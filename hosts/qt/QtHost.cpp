/*
 * Answers the engine's questions about text, pictures and the screen from two caches and a pixel
 * size that setPixelSize can change later. The engine works in content units of fixed extent, and
 * screen tells it how many of them one pixel covers.
 */
#include "hosts/qt/QtHost.h"

#include "engine/display/Display.h"

#include <algorithm>

namespace qthost {

QtHost::QtHost(engine::ResourceFolder resources, std::string platform, int pixelWidth, int pixelHeight)
    : platform_(std::move(platform)), pixelWidth_(std::max(1, pixelWidth)),
      pixelHeight_(std::max(1, pixelHeight)), images_(std::move(resources)) {}

engine::TextSize QtHost::measureText(std::string_view text, const engine::FontSpec& font,
                                     double wrapWidth) const {
    const LaidOutText& laid = layouts_.layout(text, font, wrapWidth);
    return {laid.width, laid.height};
}

std::optional<engine::ImageInfo> QtHost::loadImage(std::string_view file) const {
    return images_.naturalSize(file);
}

engine::ScreenMetrics QtHost::screen() const {
    // A desktop window has no status bar or notch: the safe area is the whole content area.
    engine::ScreenMetrics metrics;
    // Units per pixel, worked out for each axis on its own. The division relies on the constructor
    // and setPixelSize keeping both sizes at 1 or more.
    metrics.contentScaleX = engine::kContentWidth / pixelWidth_;
    metrics.contentScaleY = engine::kContentHeight / pixelHeight_;
    metrics.safeAreaTop = 0;
    metrics.safeAreaHeight = engine::kContentHeight;
    metrics.statusBarHeight = 0;
    metrics.pixelWidth = pixelWidth_;
    metrics.pixelHeight = pixelHeight_;
    return metrics;
}

void QtHost::setPixelSize(int width, int height) {
    pixelWidth_ = std::max(1, width);
    pixelHeight_ = std::max(1, height);
}

} // namespace qthost
