#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct TextSize {
    double width = 0;
    double height = 0;
};

// What text is measured in: a font name (kSystemFont, kSystemFontBold or a family name) and a size.
struct FontSpec {
    std::string name;
    double size = 14;
};

inline constexpr std::string_view kSystemFont = "system";
inline constexpr std::string_view kSystemFontBold = "systemBold";

// A picture's natural size in content units.
struct ImageInfo {
    double width = 0;
    double height = 0;
};

// Screen facts in content units where they are lengths, except the pixel size.
struct ScreenMetrics {
    double contentScaleX = 1;
    double contentScaleY = 1;
    double safeAreaTop = 0;
    double safeAreaHeight = 480;
    double statusBarHeight = 0;
    int pixelWidth = 640;
    int pixelHeight = 960;
};

// What a host gives the engine. All calls come from the event-loop thread.
class Host {
  public:
    virtual ~Host() = default;

    // The size of a text drawn in the font; wrapWidth > 0 wraps lines at that width.
    // Line breaks in the text always start a new line.
    virtual TextSize measureText(std::string_view text, const FontSpec& font, double wrapWidth) const = 0;
    // The natural size of a resource picture, or nothing when the file is missing.
    virtual std::optional<ImageInfo> loadImage(std::string_view file) const = 0;
    virtual ScreenMetrics screen() const = 0;
    // "Android", "Win" or another phone platform's name.
    virtual std::string platformName() const = 0;
    // 0 on platforms other than Android.
    virtual int androidApiLevel() const = 0;
};

} // namespace engine
