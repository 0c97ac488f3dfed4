/*
 * Paints the note state of a question and runs the overlay editor that changes it. The editor's
 * handlers share one NoteEditor: text events move the panel and redraw the icon without storing,
 * while the save button and the hide pill write through saveNote. context.viewState keeps the open
 * editor's group and the current hidden sign, so that a new one can replace the old. Whether the
 * save button is visible also decides if a touch outside may close the editor.
 */
#include "app/lib/view/notebook.h"

#include "app/lib/questionMarks.h"
#include "app/lib/view/alert.h"
#include "app/view/Theme.h"
#include "engine/widgets/Button.h"

#include <memory>
#include <string>

namespace app {

namespace {

constexpr double kIconX = 268;
constexpr double kIconSize = 41;
constexpr double kSlideTime = 85;
// The group rests at y 0, so a negative value lifts the whole editor while the user writes.
constexpr double kWritingY = -80;
constexpr std::string_view kSaveFailed = "筆記無法儲存，請再試一次";

// The notes, after creating an empty table when there is none.
marks::MarkTable readNotes(AppContext& context) {
    marks::createWhenMissing(context.documents, marks::MarkFile::notes);
    return marks::loadMarks(context.documents, marks::MarkFile::notes);
}

// Stores the note of N (an empty note deletes it); false when the file could not be written.
bool saveNote(AppContext& context, std::string_view N, std::string_view note) {
    // Read again for each save, so that notes stored since the editor opened are kept and only the
    // entry of N changes.
    marks::MarkTable table = readNotes(context);
    marks::storeNote(table, N, note);
    return marks::saveMarks(context.documents, table, marks::MarkFile::notes);
}

// The indicator and a fresh note icon over the earlier ones.
void drawNoteState(AppContext& context, std::string_view note, engine::DisplayObject indicator,
                   const engine::Group& group) {
    const bool dark = isDark(context.state);
    indicator.setAlpha(note.empty() ? 0 : (dark ? 0.82 : 1));
    // Follows from the alpha just set: 0.82 or 1 with a note, 0 without, so 0.5 separates the two
    // cases in both themes.
    const bool shown = indicator.alpha() > 0.5;
    // The light theme switches to another picture when there is a note; the dark theme keeps one
    // picture and tints it below, grey 0.2 with a note and 1 without.
    const char* file = !dark && shown ? "lib/notebook/note000w.png" : "lib/notebook/note000.png";
    const double s = context.s();
    engine::DisplayObject icon = context.runtime.display().newImage(group, file, kIconSize, kIconSize * s);
    icon.setPosition(kIconX, indicator.y());
    if (dark)
        icon.setFillColor(engine::Color::grey(shown ? 0.2 : 1));
}

// Replaces the sign held in viewState. The old one is removed before the marker is tested, so a
// note that has lost its marker leaves no sign behind and repeated calls do not stack signs.
void drawHiddenSign(AppContext& context, std::string_view note, const engine::DisplayObject& indicator,
                    const engine::Group& group, double x) {
    engine::DisplayObject& sign = context.viewState.forbiddenImage;
    sign.removeSelf();
    sign = {};
    if (!marks::isHiddenNote(note))
        return;
    // A third of the note icon: 41 / 3 is about 13.7 wide, and the height is scaled by s as well.
    const double size = kIconSize / 3;
    sign = context.runtime.display().newImage(group, "lib/notebook/forbidden.png", size, size * context.s());
    sign.setPosition(x, indicator.y() + 0.5);
}

// The open editor, shared by its handlers; the text box holds it only weakly, since the box's
// listener outlives the group it sits in.
struct NoteEditor {
    NoteEditor(AppContext& context, std::string id, engine::DisplayObject indicator, engine::Group header)
        : context(context), id(std::move(id)), indicator(std::move(indicator)), header(std::move(header)) {}

    // Held by reference, so the context must outlive the editor and its handlers.
    AppContext& context;
    std::string id;
    engine::DisplayObject indicator;
    engine::Group header;
    engine::Group group;
    engine::DisplayObject frame;
    engine::TextInput box;
    engine::Group save;
    engine::Group cancel;
    engine::Text pillText;
    engine::TransitionId slide{};

    void slideTo(double y) {
        auto& transitions = context.runtime.transitions();
        // The earlier slide is ended first; otherwise two transitions would drive y at once when
        // writing begins and ends in quick succession.
        transitions.cancel(slide);
        engine::TransitionOptions options;
        options.time = kSlideTime;
        slide = transitions.to(group, {{"y", y}}, options);
    }
    // Shown or hidden at once, ending any fade still running on the button.
    void setShown(engine::Group button, bool shown) {
        context.runtime.transitions().cancel(button);
        button.setAlpha(shown ? 1 : 0);
    }
    // Takes the editor back to reading without closing it, after a successful save or a cancel.
    // Hiding the save button also lets a touch outside the frame close the editor again.
    void endWriting() {
        setShown(save, false);
        setShown(cancel, false);
        context.runtime.native().clearKeyboardFocus();
        slideTo(0);
    }
};

// A button of text alone that starts invisible; the editor reveals it through setShown once there
// is something to save or cancel.
engine::Group labelButton(AppContext& context, const engine::Group& parent, std::string_view label, double x,
                          double y, std::function<void()> onRelease) {
    engine::ButtonOptions options;
    options.x = x;
    options.y = y;
    options.label = std::string(label);
    options.font = std::string(engine::kSystemFontBold);
    options.fontSize = 14;
    options.labelColor = engine::Color::grey(1);
    options.labelColorOver = engine::Color::grey(0.5);
    options.onRelease = [onRelease = std::move(onRelease)](const engine::ButtonEvent&) { onRelease(); };
    engine::Group button = engine::newButton(context.runtime, parent, options);
    button.setAlpha(0);
    return button;
}

// Gaining focus lifts the panel and offers only cancel; the save button waits for the first real
// edit, so merely tapping into the box does not block closing by a touch outside.
void onTextEvent(NoteEditor& editor, const engine::UserInputEvent& event) {
    switch (event.phase) {
    case engine::UserInputPhase::began:
        editor.slideTo(kWritingY);
        editor.setShown(editor.cancel, true);
        break;
    case engine::UserInputPhase::editing:
        editor.setShown(editor.save, true);
        editor.setShown(editor.cancel, true);
        break;
    case engine::UserInputPhase::ended:
    case engine::UserInputPhase::submitted:
        // Uses the text in the box, which may differ from the stored note at this point.
        drawNoteState(editor.context, editor.box.text(), editor.indicator, editor.header);
        break;
    }
}

void onSave(NoteEditor& editor) {
    // A failed write returns before endWriting, so the text, the raised panel and the save button
    // stay for another try.
    if (!saveNote(editor.context, editor.id, editor.box.text())) {
        alert2(editor.context, kSaveFailed);
        return;
    }
    editor.endWriting();
}

void onCancel(NoteEditor& editor) {
    // The stored text goes back in first. Should that count as an edit, endWriting hides the
    // buttons afterwards, and an ended event from the lost focus reads the restored text.
    editor.box.setText(marks::noteText(readNotes(editor.context).entry(editor.id)));
    editor.endWriting();
}

// Toggles the marker inside the box's text and saves at once, which also stores whatever had been
// typed but not saved.
void onHidePill(NoteEditor& editor) {
    const std::string note = marks::toggleHiddenMarker(editor.box.text());
    editor.pillText.setAlpha(marks::isHiddenNote(note) ? 1 : 0.5);
    editor.box.setText(note);
    if (!saveNote(editor.context, editor.id, note)) {
        // Unsaved text stays in the box with the save button, so a touch outside cannot drop it.
        alert2(editor.context, kSaveFailed);
        editor.setShown(editor.save, true);
        editor.setShown(editor.cancel, true);
        return;
    }
    // Reached only after a successful write, so the sign and the icon show what is stored.
    drawHiddenSign(editor.context, note, editor.indicator, editor.header, 125);
    drawNoteState(editor.context, note, editor.indicator, editor.header);
}

} // namespace

void checkNotebook(AppContext& context, std::string_view N, engine::DisplayObject indicator,
                   const engine::Group& group) {
    // One read serves both drawings, so the icon and the sign come from the same note.
    const std::string note = marks::noteText(readNotes(context).entry(N));
    drawNoteState(context, note, indicator, group);
    drawHiddenSign(context, note, indicator, group, 124);
}

engine::Group addNotebook(AppContext& context, std::string_view N, engine::DisplayObject indicator,
                          const engine::Group& group) {
    closeNotebook(context); // one editor at a time
    const std::string stored = marks::noteText(readNotes(context).entry(N));
    AppState& state = context.state;
    auto& display = context.runtime.display();
    const double s = context.s();
    const bool dark = isDark(state);
    const engine::Color frameColor = dark ? kDarkBarColor : themeColor(state);

    // Once this function returns, only the copies captured by the group's touch listener and the
    // button handlers keep the editor alive.
    auto editor = std::make_shared<NoteEditor>(context, std::string(N), indicator, group);
    editor->group = display.newGroup(); // the overlay layer: above every scene
    context.viewState.notebookGroup = editor->group;
    // Closes on the end of a touch outside the frame while the save button is hidden. At rest the
    // frame spans x 9 to 311 and y 100.5 to 269.5 (185 ± 84.5); the bounds are asked for at each
    // touch, as the group may have slid.
    editor->group.addTouchListener([editor](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::ended && editor->save.alpha() <= 0 &&
            !editor->frame.contentBounds().contains({event.x, event.y}))
            closeNotebook(editor->context);
        return true; // nothing reaches the scene below
    });

    // Far taller than the content: it spans y -260 to 740, so its lower edge is still at 658 when
    // the group is lifted by 82.
    engine::DisplayObject backdrop = display.newRect(editor->group, 160, 240, 320, 1000);
    backdrop.setFillColor(0.05, 0.05, 0.05, 0.6);
    editor->frame = display.newRoundedRect(editor->group, 160, 185, 302, 169, 9);
    editor->frame.setFillColor(frameColor);
    display.newRoundedRect(editor->group, 160, 200, 302, 146, 9).setFillColor(engine::Color::grey(1));
    // Square off the corners where frame and panel meet.
    display.newRect(editor->group, 160, 122, 302, 10).setFillColor(frameColor);
    // The white panel begins at 200 - 146 / 2 = 127. This strip from 127 to 137 covers its rounded
    // upper corners, and the one before it ends exactly where the panel starts.
    display.newRect(editor->group, 160, 132, 302, 10).setFillColor(engine::Color::grey(1));

    engine::TextOptions title;
    title.text = "筆記本";
    title.x = 160;
    title.y = 114;
    title.font = std::string(engine::kSystemFontBold);
    title.fontSize = 14;
    engine::Text titleText = display.newText(editor->group, title);
    titleText.setFillColor(engine::Color::grey(1));
    titleText.setAlpha(0.95);

    editor->box = context.runtime.native().newTextBox(editor->group, 160, 200, 298, 138);
    editor->box.setEditable(true);
    editor->box.setFontSize(17);
    if (!context.isAndroid())
        editor->box.setFont(std::string(engine::kSystemFont));
    // Filled before the listener is attached, so that loading the note is not taken for an edit
    // that shows the save button.
    editor->box.setText(stored);
    editor->box.setListener([weak = std::weak_ptr<NoteEditor>(editor)](const engine::UserInputEvent& event) {
        if (auto live = weak.lock())
            onTextEvent(*live, event);
    });

    editor->save = labelButton(context, editor->group, "   儲存   ", 275, 114, [editor] { onSave(*editor); });
    editor->cancel =
        labelButton(context, editor->group, "   取消   ", 45, 114, [editor] { onCancel(*editor); });

    editor->group.setAlpha(0);
    engine::TransitionOptions fadeIn;
    fadeIn.time = 10;
    context.runtime.transitions().to(editor->group, {{"alpha", 1}}, fadeIn);

    const double pillY = 273 + 20 * s;
    const engine::Color pillColor =
        dark ? engine::Color{kDarkBarColor.r * 1.1, kDarkBarColor.g * 1.1, kDarkBarColor.b * 1.1, 1}
             : frameColor;
    engine::ButtonOptions pill;
    pill.x = 160;
    pill.y = pillY;
    pill.width = 281.3529411764706;
    pill.height = 90 * s;
    pill.shape = engine::ButtonShape::roundedRect;
    pill.cornerRadius = 45 * s;
    pill.fillColor = pillColor;
    pill.fillColorOver = {pillColor.r * 0.6, pillColor.g * 0.6, pillColor.b * 0.6, 1};
    pill.onRelease = [editor](const engine::ButtonEvent&) { onHidePill(*editor); };
    // Built large and scaled down: 281.35 by 90 * s is drawn about 80.4 by 25.7 * s. The corner
    // radius is half the height, which makes the ends fully round.
    engine::newButton(context.runtime, editor->group, pill).setScale(2.0 / 7, 2.0 / 7);
    engine::TextOptions pillLabel;
    pillLabel.text = "隱藏本題";
    pillLabel.x = 160;
    pillLabel.y = pillY;
    pillLabel.fontSize = 12;
    // A text of its own over the pill, so it escapes the 2/7 scale and onHidePill can change its
    // alpha: 1 while the marker is set, 0.5 otherwise.
    editor->pillText = display.newText(editor->group, pillLabel);
    editor->pillText.setFillColor(engine::Color::grey(1));
    editor->pillText.setAlpha(marks::isHiddenNote(stored) ? 1 : 0.5);

    if (stored.empty()) {
        // Nothing to read yet: open for writing at once.
        editor->slideTo(-82);
        engine::TransitionOptions fade;
        fade.time = 10;
        // If writing begins while this fade runs, setShown cancels it; left running, it would pull
        // the cancel button back to alpha 0.
        context.runtime.transitions().to(editor->cancel, {{"alpha", 0}}, fade);
        context.runtime.native().setKeyboardFocus(editor->box);
    }
    return editor->group;
}

bool closeNotebook(AppContext& context) {
    // A reference to the field itself, so both paths leave it empty. A group already removed
    // elsewhere counts as not open.
    engine::Group& open = context.viewState.notebookGroup;
    if (!open || open.isRemoved()) {
        open = {};
        return false;
    }
    // Focus is dropped while the box and its editor still exist, before the group that holds them
    // goes.
    context.runtime.native().clearKeyboardFocus();
    open.removeSelf();
    open = {};
    return true;
}

} // namespace app
