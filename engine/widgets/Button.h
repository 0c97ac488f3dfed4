#pragma once

#include "engine/Host.h"
#include "engine/display/DisplayObject.h"
#include "engine/touch/TouchEvent.h"
#include "engine/widgets/ScrollView.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Runtime;
struct ButtonState;
class Button;

// The shape drawn behind the label; none for a label-only or image button.
enum class ButtonShape { none, rect, roundedRect };
// Which distance from the touch's start counts when a drag is handed to a scroll view.
enum class DragAxis { vertical, either };

struct ButtonEvent;

struct ButtonOptions {
    std::string id;
    double x = 0; // centre
    double y = 0;
    double width = 0; // shape or image size; an image of 0 by 0 takes its natural size
    double height = 0;

    ButtonShape shape = ButtonShape::none;
    double cornerRadius = 0;
    Color fillColor{1, 1, 1, 1};
    Color fillColorOver{0.8, 0.8, 0.8, 1};

    // Images at rest and pressed (resource files); pressed falls back to the rest image.
    std::string defaultFile;
    std::string overFile;

    std::string label;
    std::string font = std::string(kSystemFont);
    double fontSize = 14;
    Color labelColor{0, 0, 0, 1};
    Color labelColorOver{0, 0, 0, 1};

    // Fires when a touch that the button kept ends inside it.
    std::function<void(const ButtonEvent&)> onRelease;
    // Fires for every phase of the touches the button gets.
    std::function<void(const ButtonEvent&)> onEvent;

    // Inside a scroll view: a drag of more than 10 units along the axis hands the touch over,
    // and the button is left unpressed, having done nothing.
    ScrollView handOverTo;
    DragAxis handOverAxis = DragAxis::vertical;
};

// A pressable button: a rect, rounded rect or image with an optional label. Pressed, it shows
// its pressed colours or image while the finger stays on it.
class Button : public Group {
  public:
    Button() = default;

    const std::string& label() const;
    void setLabel(std::string text) const;
    // A disabled button ignores touches, which reach the objects below it.
    void setEnabled(bool enabled) const;
    bool isEnabled() const;
    bool isPressed() const;
    // The drawn parts (any may be empty).
    DisplayObject shape() const;
    Text labelText() const;

  private:
    friend Button newButton(Runtime& runtime, const Group& parent, const ButtonOptions& options);
    friend struct ButtonState;
    Button(std::shared_ptr<Node> node, std::shared_ptr<ButtonState> state);

    std::shared_ptr<ButtonState> state_;
};

struct ButtonEvent {
    TouchPhase phase = TouchPhase::began;
    TouchEvent touch;
    std::string id;
    Button target;
};

Button newButton(Runtime& runtime, const Group& parent, const ButtonOptions& options);

} // namespace engine
