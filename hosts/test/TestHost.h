#pragma once

#include "engine/Console.h"
#include "engine/Host.h"
#include "engine/Runtime.h"
#include "engine/time/Clock.h"
#include "hosts/test/NativeSim.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testhost {

// A host with fixed text metrics, so that layouts come out the same on every machine:
// - each code point below U+0080 is 0.6 of the font size wide, every other one (CJK and the
//   rest) 1.0 of it;
// - a line is 1.2 times the font size high; "\n" starts a new line;
// - with a wrap width, a line breaks before the code point that would pass the width
//   (at least one code point per line);
// - a text's width is its widest line, its height the number of lines times the line height,
//   an empty text one line high.
// Images: a file given with setImage has that size; otherwise, with a resource folder set, a
// file that exists there has its PNG size (100 by 100 when it is no PNG); every other file is
// missing.
class TestHost final : public engine::Host {
  public:
    static constexpr double kAsciiWidth = 0.6;
    static constexpr double kWideWidth = 1.0;
    static constexpr double kLineHeight = 1.2;

    engine::TextSize measureText(std::string_view text, const engine::FontSpec& font,
                                 double wrapWidth) const override;
    std::optional<engine::ImageInfo> loadImage(std::string_view file) const override;
    engine::ScreenMetrics screen() const override { return screen_; }
    std::string platformName() const override { return platform_; }
    int androidApiLevel() const override { return platform_ == "Android" ? apiLevel_ : 0; }

    void setScreen(engine::ScreenMetrics metrics) { screen_ = metrics; }
    void setPlatform(std::string name) { platform_ = std::move(name); }
    void setAndroidApiLevel(int level) { apiLevel_ = level; }
    void setResourceFolder(std::filesystem::path root) { resources_ = std::move(root); }
    void setImage(std::string file, double width, double height);
    void removeImage(const std::string& file);

  private:
    engine::ScreenMetrics screen_{};
    std::string platform_ = "Android";
    int apiLevel_ = 30;
    std::optional<std::filesystem::path> resources_;
    std::map<std::string, engine::ImageInfo, std::less<>> images_;
    std::vector<std::string> missing_;
};

// Everything a test needs to run the engine: the host, a virtual clock, a console whose lines
// are kept, and the runtime over them.
class TestEngine {
  public:
    TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    TestHost host;
    engine::VirtualClock clock;
    engine::Console console;
    // Console lines printed so far, in order.
    std::vector<std::string> lines;
    engine::Runtime runtime;
    // The native side: web views' browsers, the clipboard's answers.
    NativeSim native{runtime};
};

} // namespace testhost
