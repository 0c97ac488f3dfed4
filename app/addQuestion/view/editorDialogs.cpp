/*
 * Builds modal dialogs for editing a bank's text, its title and one answer. Each dialog is a new
 * group under the caller's parent, filled from the back: backdrop first, then a panel, then its
 * controls, so removing that one group takes everything away. The text and title dialogs call the
 * callback first and close only if it returns true, while the answer picker closes first and then
 * reports the choice. Dialogs with an input also give up the keyboard when they close. Button
 * handlers hold the context by reference, so it must outlive every open dialog.
 */
#include "app/addQuestion/view/editorDialogs.h"

#include "app/addQuestion/BankEditor.h"
#include "app/lib/view/btn.h"
#include "app/lib/view/touchAreas.h"
#include "engine/native/TextInput.h"

namespace app {

namespace {

constexpr double kPanelWidth = 300;
// Top edge of the text dialogs' panel as laid out, before the slide; with kSlide also 60, the
// panel comes to rest with its top at 0.
constexpr double kPanelTop = 60;
constexpr double kBoxHeight = 220;
constexpr double kSlide = 60;
constexpr double kSlideMs = 85;
const engine::Color kPanelColor = engine::Color::grey(0.96);
const engine::Color kPanelTextColor = engine::Color::grey(0.2);

// Closes a dialog: its group goes and the keyboard with it.
void closeDialog(AppContext& context, engine::Group dialog) {
    // Handlers keep copies of the group handle, and removing through one of them takes the whole
    // dialog off the screen.
    dialog.removeSelf();
    context.runtime.native().clearKeyboardFocus();
}

// Takes the top edge but places the rectangle by its centre, hence top + height / 2: top 60 and
// height 310 give a centre of 215. Call it before adding texts and controls, which must lie above
// the frame.
engine::DisplayObject addPanel(AppContext& context, const engine::Group& panel, double top, double height) {
    engine::DisplayObject frame = context.runtime.display().newRoundedRect(
        panel, context.config.content.centreX, top + height / 2, kPanelWidth, height, 8);
    frame.setFillColor(kPanelColor);
    // The frame keeps touches to itself, so a tap between the controls does not count as a tap on
    // the backdrop, which closes the answer picker and the title dialog.
    swallowTouches(frame);
    return frame;
}

engine::Text addPanelText(AppContext& context, const engine::Group& panel, std::string_view text, double y,
                          double size, bool bold) {
    engine::TextOptions options;
    options.text = std::string(text);
    options.x = context.config.content.centreX;
    options.y = y;
    options.fontSize = size;
    if (bold)
        options.font = std::string(engine::kSystemFontBold);
    engine::Text shown = context.runtime.display().newText(panel, options);
    shown.setFillColor(kPanelTextColor);
    return shown;
}

// Moves the panel group as a whole towards y -60 in 85 ms. Children keep the coordinates they were
// laid out with, so positions are worked out as if there were no slide, and whatever is added to
// the panel later moves with it.
void slideUp(AppContext& context, const engine::Group& panel) {
    engine::TransitionOptions slide;
    slide.time = kSlideMs;
    context.runtime.transitions().to(panel, {{"y", -kSlide}}, slide);
}

// The text dialog in `dialog`, whose backdrop is drawn already; returns its panel.
engine::Group textDialog(AppContext& context, const engine::Group& dialog, std::string_view title,
                         std::string text, std::function<bool(const std::string&)> onConfirm) {
    const double s = context.s();
    const double x = context.config.content.centreX;
    engine::Group panel = context.runtime.display().newGroup(dialog);
    // A title strip of 40, the box and a button strip of 50, the strips scaled by s. With s = 1
    // the height is 310: the panel spans 60 to 370, the box 100 to 320, and the buttons sit at
    // 345, the middle of their strip.
    const double height = 40 * s + kBoxHeight + 50 * s;
    addPanel(context, panel, kPanelTop, height);
    addPanelText(context, panel, title, kPanelTop + 20 * s, 16, true);
    engine::NativeControls& native = context.runtime.native();
    engine::TextInput box =
        native.newTextBox(panel, x, kPanelTop + 40 * s + kBoxHeight / 2, kPanelWidth - 20, kBoxHeight);
    box.setFontSize(15);
    box.setText(std::move(text));
    const double buttonY = kPanelTop + 40 * s + kBoxHeight + 25 * s;
    btn1(
        context, "返回", x - 70, buttonY, 110, 34,
        [&context, dialog](const engine::ButtonEvent&) { closeDialog(context, dialog); }, panel);
    // The callback moves into the handler and can run more than once, since a false result leaves
    // the dialog and the typed text in place for another try.
    btn1(
        context, "確定", x + 70, buttonY, 110, 34,
        [&context, dialog, box, onConfirm = std::move(onConfirm)](const engine::ButtonEvent&) {
            // The box goes with the dialog, so its text is taken first.
            const std::string typed = box.text();
            if (onConfirm(typed))
                closeDialog(context, dialog);
        },
        panel);
    native.setKeyboardFocus(box);
    slideUp(context, panel);
    return panel;
}

} // namespace

void fieldDialog(AppContext& context, const engine::Group& parent, std::string_view title, std::string text,
                 std::function<bool(const std::string&)> onConfirm) {
    engine::Group dialog = context.runtime.display().newGroup(parent);
    // No tap handler is passed here, so a tap beside the panel does not discard what was typed;
    // the two buttons are the ways out.
    addBackdrop(context, dialog, {0, 0, 0, 0.7});
    textDialog(context, dialog, title, std::move(text), std::move(onConfirm));
}

void quickEditDialog(AppContext& context, const engine::Group& parent, std::string text,
                     std::function<bool(const std::string&)> onConfirm, std::function<void()> onBulk) {
    engine::Group dialog = context.runtime.display().newGroup(parent);
    addBackdrop(context, dialog, engine::Color::grey(0.1));
    const engine::Group panel =
        textDialog(context, dialog, "請輸入題目", std::move(text), std::move(onConfirm));
    // Added to the returned panel rather than to the dialog, so that it slides with the title. Its
    // centre is 22 inside the panel's right edge, which leaves 9 free beside a button 26 wide.
    engine::ButtonOptions computer;
    computer.id = "bulkEditor";
    computer.x = context.config.content.centreX + kPanelWidth / 2 - 22;
    computer.y = kPanelTop + 20 * context.s();
    computer.width = 26;
    computer.height = 26;
    computer.defaultFile = "images/computer.png";
    // This handler does not close the dialog, so onBulk has to lead away from it or remove the
    // parent.
    computer.onRelease = [onBulk = std::move(onBulk)](const engine::ButtonEvent&) { onBulk(); };
    engine::newButton(context.runtime, panel, computer);
}

void answerPicker(AppContext& context, const engine::Group& parent,
                  std::function<void(std::string_view)> onChoose) {
    const double s = context.s();
    const double x = context.config.content.centreX;
    engine::Group dialog = context.runtime.display().newGroup(parent);
    // The picker has no input field, so removing the group is enough and keyboard focus is left
    // alone. Its panel parts go straight into the dialog group, as nothing slides here.
    addBackdrop(context, dialog, {0, 0, 0, 0.95}, [dialog] { dialog.removeSelf(); });
    constexpr double kTop = 110;
    constexpr double kPitch = 46;
    // The panel grows with the list of choices: a heading of 50 plus 46 for each. Five choices
    // with s = 1 make 280, with the first button at 183 and the next at 229.
    addPanel(context, dialog, kTop, 50 * s + kPitch * s * static_cast<double>(kAnswerChoices.size()));
    addPanelText(context, dialog, "請輸入答案", kTop + 24 * s, 16, true);
    double y = kTop + 50 * s + kPitch * s / 2;
    for (const AnswerChoice& choice : kAnswerChoices) {
        // Every button gets its own copy of onChoose and of its answer, because the loop variable
        // is gone by the time of a tap.
        btn1(
            context, choice.label, x, y, 200, 36,
            [dialog, onChoose, answer = choice.answer](const engine::ButtonEvent&) {
                // Closed before the callback runs, so onChoose can redraw the parent without the
                // picker in it. onChoose returns nothing and so cannot keep the picker open.
                dialog.removeSelf();
                onChoose(answer);
            },
            dialog);
        y += kPitch * s;
    }
}

void titleDialog(AppContext& context, const engine::Group& parent,
                 std::function<bool(const std::string&)> onSend) {
    const double s = context.s();
    const double x = context.config.content.centreX;
    engine::Group dialog = context.runtime.display().newGroup(parent);
    addBackdrop(context, dialog, {0, 0, 0, 0.5}, [&context, dialog] { closeDialog(context, dialog); });
    engine::Group panel = context.runtime.display().newGroup(dialog);
    constexpr double kTop = 150;
    addPanel(context, panel, kTop, 130 * s);
    addPanelText(context, panel, "提示", kTop + 20 * s, 16, true);
    addPanelText(context, panel, "請輸入新名稱", kTop + 46 * s, 14, false);
    engine::NativeControls& native = context.runtime.native();
    const double rowY = kTop + 90 * s;
    // The field reaches from x - 135 to x + 45 and the button from x + 55 to x + 135, so the row
    // is centred in the 300 wide panel with a gap of 10.
    engine::TextInput field = native.newTextField(panel, x - 45, rowY, 180, 30 * s);
    field.setHasBackground(true);
    btn1(
        context, "送出", x + 95, rowY, 80, 30,
        [&context, dialog, field, onSend = std::move(onSend)](const engine::ButtonEvent&) {
            // Read before onSend and before closing, because the field is removed together with
            // the dialog.
            const std::string typed = field.text();
            if (onSend(typed))
                closeDialog(context, dialog);
        },
        panel);
    native.setKeyboardFocus(field);
    slideUp(context, panel);
}

} // namespace app
