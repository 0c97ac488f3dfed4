#pragma once

#include "engine/Runtime.h"
#include "hosts/test/InputPath.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testhost {

// A drawn object as a user sees it, in content coordinates.
struct FoundObject {
    engine::DisplayObject object;
    std::string text; // for text objects
    double x = 0;     // centre of its box
    double y = 0;
    double width = 0;
    double height = 0;
    engine::Color fill;
    double alpha = 1;    // its own alpha times its groups'
    bool visible = true; // it and its groups visible, alpha above 0, not masked out
    // A person can make it out: visible, alpha at least kSeenAlpha, its box on the screen.
    bool seen = true;
};

// Fainter than this, a person does not see a thing even where it is drawn.
inline constexpr double kSeenAlpha = 0.1;

// Drives the app as a user would, so that the tests and the desktop host's script runner share
// it. It reads the engine's tree and models; its input goes along an InputPath: by default
// straight into the engine, where taps take no time and drags and holds advance the clock.
class Driver {
  public:
    // No input path: straight into the engine (EngineInput).
    explicit Driver(engine::Runtime& runtime, std::shared_ptr<InputPath> input = nullptr);

    // Taps the topmost visible text object showing exactly this text; false when none.
    bool tap(std::string_view text);
    bool tap(const engine::DisplayObject& object);
    void tapAt(double x, double y);
    void pressAndHold(double x, double y, double ms);
    bool pressAndHold(std::string_view text, double ms);
    // Moves in even steps (at least one) over the time, then lifts the finger.
    void drag(double x1, double y1, double x2, double y2, double ms, int steps = 10);
    // A key press: "down" then "up"; true when the "up" was consumed.
    bool pressKey(std::string_view keyName);
    bool hasKeyboard() const { return input_->hasKeyboard(); }

    void advance(double ms) { input_->wait(ms); }
    void runUntilIdle() { input_->settle(); }

    // Texts of the visible text objects, in drawing order (bottom first).
    std::vector<std::string> visibleTexts() const;
    // Texts of the text objects a person could see (FoundObject::seen), in drawing order.
    std::vector<std::string> seenTexts() const;
    // The topmost seen text object showing this text, blanks at either end aside.
    std::optional<FoundObject> topmostSeenText(std::string_view text) const;
    // Every object (drawn or not) showing exactly this text, in drawing order.
    std::vector<FoundObject> findText(std::string_view text) const;
    std::optional<FoundObject> topmostVisibleText(std::string_view text) const;
    std::vector<FoundObject> findId(std::string_view id) const;
    FoundObject describe(const engine::DisplayObject& object) const;

    // Native controls (DriverNative.cpp).
    // The control with the keyboard focus, if any.
    std::optional<engine::TextInput> focusedInput() const;
    // Types into the focused control one character at a time: one "editing" per character.
    // False when nothing has the focus or the control refuses a character.
    bool type(std::string_view text);
    // Deletes the last character of the focused control.
    bool backspace();
    // The return key of the focused field: "submitted".
    bool submit();
    std::vector<engine::TextInput> textInputs() const;
    // The shown controls a person could see (as FoundObject::seen).
    std::vector<engine::TextInput> seenInputs() const;
    std::vector<engine::OpenAlert> alerts() const;
    // Presses the button with this label on the newest open alert that has one (with a
    // non-empty title: the newest such alert of that title).
    bool answerAlert(std::string_view button);
    bool answerAlert(std::string_view title, std::string_view button);
    // Presses button `index` (from 1) of the alert; false when it has none such.
    bool pressAlertButton(engine::AlertId alert, int index);
    std::vector<engine::WebView> webViews() const;
    const engine::ClipboardContent& clipboard() const { return runtime_.clipboard().content(); }
    void setClipboard(engine::ClipboardContent content) {
        runtime_.clipboard().setContent(std::move(content));
    }
    const std::vector<std::string>& openedUrls() const { return runtime_.system().openedUrls(); }
    const std::vector<engine::StoreRequest>& storeRequests() const {
        return runtime_.system().storeRequests();
    }
    bool activityIndicator() const { return runtime_.system().activityIndicator(); }
    // Ends the newest playing sound of this file, naturally or not; false when none plays.
    bool finishSound(std::string_view file, bool naturally);

    std::optional<std::string> currentScene() const { return runtime_.scenes().currentName(); }
    std::vector<std::string> existingScenes() const { return runtime_.scenes().existingScenes(); }

  private:
    template <typename Match> std::vector<FoundObject> collect(Match match) const;
    // Texts of the text objects that have the flag set, in drawing order.
    std::vector<std::string> textsWhere(bool FoundObject::*flag) const;
    bool typeKey(const TypedKey& key);

    engine::Runtime& runtime_;
    std::shared_ptr<InputPath> input_;
    int nextTouchId_ = 1;
};

} // namespace testhost
