#pragma once

#include "engine/Host.h"
#include "engine/display/DisplayObject.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct DisplayContext;

inline constexpr double kContentWidth = 320;
inline constexpr double kContentHeight = 480;

struct TextOptions {
    std::string text;
    double x = 0;
    double y = 0;
    double width = 0; // > 0 wraps at this width
    std::string font = std::string(kSystemFont);
    double fontSize = 14;
    TextAlign align = TextAlign::left;
};

// The display tree and the factory of its objects. The stage holds the scene layer (the
// scenes' views) and above it the overlay layer, whose groups outlive a change of scene.
// A factory given an empty parent puts the new object on the overlay layer.
class Display {
  public:
    explicit Display(const Host& host);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    Group stage() const { return stage_; }
    Group sceneLayer() const { return sceneLayer_; }
    Group overlayLayer() const { return overlayLayer_; }
    const Host& host() const { return host_; }

    Group newGroup(const Group& parent = {});
    DisplayObject newRect(const Group& parent, double x, double y, double width, double height);
    DisplayObject newRoundedRect(const Group& parent, double x, double y, double width, double height,
                                 double cornerRadius);
    DisplayObject newCircle(const Group& parent, double x, double y, double radius);
    Line newLine(const Group& parent, double x1, double y1, double x2, double y2);
    // An image of the given size; an empty handle when the file is missing.
    DisplayObject newImage(const Group& parent, std::string_view file, double width, double height);
    // An image of its natural size; an empty handle when the file is missing.
    DisplayObject newImage(const Group& parent, std::string_view file);
    Text newText(const Group& parent, const TextOptions& options);
    // An image of the screen as it stands now, 320 by 480: what is drawn then stays in it, and
    // nothing done to the tree afterwards shows in it. Native controls are not part of it.
    DisplayObject newScreenCapture(const Group& parent);

    Color defaultBackground() const { return background_; }
    void setDefaultBackground(Color color) { background_ = color; }

  private:
    std::shared_ptr<Node> add(const Group& parent, Kind kind);

    const Host& host_;
    std::shared_ptr<DisplayContext> context_;
    Group stage_;
    Group sceneLayer_;
    Group overlayLayer_;
    Color background_{0, 0, 0, 1};
};

} // namespace engine
