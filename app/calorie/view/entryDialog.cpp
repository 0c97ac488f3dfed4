/*
 * Builds a small dialog that asks for one line of text and hands it to the caller's onSubmit. The
 * layout runs from top to bottom: the heading's height decides where the field and button go, and
 * these decide how tall the frame becomes. Everything hangs under one dialog group, so removing
 * that group closes the dialog whether by submitting or by touching the dim. Both ways also give
 * up the keyboard focus taken at opening.
 */
#include "app/calorie/view/entryDialog.h"

#include "app/calorie/view/diaryLook.h"
#include "app/lib/view/touchAreas.h"

namespace app {

namespace {

constexpr double kPanelWidth = 300;
constexpr double kPanelTop = 190;
constexpr double kFieldWidth = 169;
constexpr double kFieldHeight = 30;
constexpr double kButtonWidth = 80;
constexpr double kSlide = 60;
constexpr double kSlideMs = 85;

// The bold title and the wrapped prompt under it; returns the prompt's bottom.
double addHeading(engine::Display& display, const engine::Group& panel, const EntryDialogOptions& options,
                  double x, double s) {
    engine::TextOptions title;
    title.text = options.title;
    title.x = x;
    title.y = kPanelTop + 20 * s;
    title.font = std::string(engine::kSystemFontBold);
    title.fontSize = 14;
    display.newText(panel, title).setFillColor(kDiaryTextColor);

    engine::TextOptions prompt;
    prompt.text = options.prompt;
    prompt.x = x;
    // A fixed width makes the prompt wrap, so its height is known only after the text has been
    // made.
    prompt.width = kPanelWidth - 30;
    prompt.fontSize = 14;
    prompt.align = engine::TextAlign::center;
    engine::Text promptText = display.newText(panel, prompt);
    promptText.setFillColor(kDiaryNoteColor);
    // With the anchor at the top, y plus height is the bottom edge; any other anchor would make
    // the returned value wrong and shift the field row.
    promptText.setAnchorY(0);
    promptText.setY(kPanelTop + 36 * s);
    return promptText.y() + promptText.height();
}

// "送出" right of the field: the dialog closes only when onSubmit takes the text.
void addSendButton(AppContext& context, const engine::Group& dialog, const engine::Group& panel,
                   const engine::TextInput& field, double x, double y,
                   std::function<bool(const std::string&)> onSubmit) {
    engine::NativeControls& native = context.runtime.native();
    engine::ButtonOptions send;
    send.x = x;
    send.y = y;
    send.width = kButtonWidth;
    send.height = kFieldHeight * context.s();
    send.shape = engine::ButtonShape::roundedRect;
    send.cornerRadius = 6;
    send.fillColor = goldColor(context.state);
    send.fillColorOver = engine::Color::grey(0.5);
    send.label = "送出";
    send.font = std::string(engine::kSystemFontBold);
    send.fontSize = 15;
    send.labelColor = engine::Color::grey(0.1);
    send.labelColorOver = engine::Color::grey(1);
    // The handler runs after entryDialog has returned, so it keeps its own copies of the dialog,
    // the field and onSubmit. Only `native` is held by reference, and it belongs to the runtime.
    send.onRelease = [dialog, field, &native, onSubmit = std::move(onSubmit)](const engine::ButtonEvent&) {
        // The text is read and judged while the dialog still exists. A refusal, or a missing
        // onSubmit, returns before anything is removed, so the user can correct the input.
        if (!onSubmit || !onSubmit(field.text()))
            return;
        dialog.removeSelf();
        native.clearKeyboardFocus();
    };
    engine::newButton(context.runtime, panel, send);
}

} // namespace

void entryDialog(AppContext& context, const engine::Group& parent, EntryDialogOptions options) {
    auto& display = context.runtime.display();
    engine::NativeControls& native = context.runtime.native();
    const double s = context.s();
    const double x = context.config.content.centreX;
    const double left = x - kPanelWidth / 2;

    engine::Group dialog = display.newGroup(parent);
    addBackdrop(context, dialog, {0, 0, 0, 0.5}, [dialog, &native] {
        dialog.removeSelf();
        native.clearKeyboardFocus();
    });
    // The panel has its own group so that the slide moves the frame, texts, field and button
    // together while the dim stays in place.
    engine::Group panel = display.newGroup(dialog);
    // The frame has to be made first to lie behind the contents, before their height is known; 10
    // is a provisional height, replaced below.
    engine::DisplayObject frame = display.newRoundedRect(panel, x, kPanelTop, kPanelWidth, 10, 8);
    frame.setFillColor(kDiaryPanelColor);
    frame.setStrokeColor(engine::Color::grey(0.35));
    frame.setStrokeWidth(1);
    // Without this a touch on the panel could reach the backdrop and close the dialog.
    swallowTouches(frame);

    const double rowY = addHeading(display, panel, options, x, s) + 25 * s;
    engine::TextInput field =
        native.newTextField(panel, left + 15 + kFieldWidth / 2, rowY, kFieldWidth, kFieldHeight * s);
    field.setInputType(options.inputType);
    field.setHasBackground(true);
    // Across the 300 wide panel the field covers 15 to 184 and the button 199 to 279, measured
    // from the left edge.
    addSendButton(context, dialog, panel, field, left + 15 + kFieldWidth + 15 + kButtonWidth / 2, rowY,
                  std::move(options.onSubmit));

    // The frame grows to hold what was laid out in it.
    const double bottom = rowY + kFieldHeight * s / 2 + 15 * s;
    // The top anchor is set before the height so that the frame grows downwards only, from
    // kPanelTop to 15 scaled units below the field.
    frame.setAnchorY(0);
    frame.setY(kPanelTop);
    frame.setHeight(bottom - kPanelTop);

    native.setKeyboardFocus(field);
    engine::TransitionOptions slide;
    slide.time = kSlideMs;
    // The target is the group's own y, which starts at 0, so the frame's top moves from 190 to
    // 130.
    context.runtime.transitions().to(panel, {{"y", -kSlide}}, slide);
}

} // namespace app
