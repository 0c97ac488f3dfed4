/*
 * Puts up a dialog in which a share code is typed and turns the typed text into a download or a
 * refusal. The button and the keyboard both lead to one submit step, which reads the field,
 * removes the dialog and passes the text on. The caller's row taps are taken to be locked while
 * this goes on: each way of closing the dialog hands the lock on to be released, either soon after
 * or once the refusal has been shown.
 */
#include "app/level1/view/userBankMenu.h"
#include "app/level1/view/userBankParts.h"
#include "app/lib/uploadQuiz.h"
#include "app/lib/view/touchAreas.h"
#include "app/lib/view/uploadQuiz.h"

#include <memory>
#include <string>

namespace app::userBanks {

namespace {

constexpr double kRefusalMs = 1500;
constexpr double kPanelWidth = 300;
constexpr double kFirstHeight = 180; // × s
constexpr double kFirstCentre = 160;
constexpr double kFieldWidth = 169;
constexpr double kFieldHeight = 35; // × s
constexpr double kSlide = 60;
constexpr double kSlideMs = 85;

// What a submit does with the typed text, once the dialog is closed.
void submitCode(AppContext& context, const engine::Group& view, const std::string& typed,
                const RowTapLock& lock) {
    // Only a text of the right length reaches downloadQuiz. Any other gets the activity indicator
    // for 1.5 seconds and then the not-found alert, and the rows stay locked until that alert goes
    // up.
    if (uploadQuiz::hasTypedCodeLength(typed)) {
        uploadQuiz::downloadQuiz(context, view, typed);
        return releaseRowTapLockLater(context, view, lock);
    }
    context.runtime.system().setActivityIndicator(true);
    // Not owned by the list, so the indicator goes off even when the list has gone meanwhile.
    const engine::Lifetime life = view.lifetime();
    context.runtime.timers().performWithDelay(kRefusalMs, [&context, life, lock](const engine::TimerEvent&) {
        context.runtime.system().setActivityIndicator(false);
        if (!life.alive())
            return;
        context.runtime.alerts().show("提示", "找不到此試題", {"OK"});
        lock(false);
    });
}

struct OpenDialog {
    engine::Group dialog;
    engine::TextInput field;
    engine::Group view;
    RowTapLock lock;
};

// Both the button and the keyboard's submit end here; the dialog goes before the code is used.
void submit(AppContext& context, const OpenDialog& open) {
    // The text is copied out first because the field goes with the dialog. An empty text leaves
    // the dialog open and the rows locked.
    const std::string typed = open.field.text();
    if (typed.empty())
        return;
    context.runtime.native().clearKeyboardFocus();
    open.dialog.removeSelf();
    submitCode(context, open.view, typed, open.lock);
}

} // namespace

void openCodeEntryDialog(AppContext& context, const engine::Group& view, RowTapLock lock) {
    auto& display = context.runtime.display();
    engine::NativeControls& native = context.runtime.native();
    const double s = context.s();
    const double x = 160;

    engine::Group dialog = display.newGroup(view);
    addBackdrop(context, dialog, {0, 0, 0, 0.5}, [&context, &native, dialog, view, lock] {
        dialog.removeSelf();
        native.clearKeyboardFocus();
        releaseRowTapLockLater(context, view, lock);
    });
    // What slides up; the backdrop stays, covering the whole screen.
    engine::Group content = display.newGroup(dialog);
    engine::DisplayObject panel =
        display.newRoundedRect(content, x, kFirstCentre, kPanelWidth, kFirstHeight * s, 5);
    panel.setFillColor(engine::Color::grey(0.1));
    panel.setStrokeColor(engine::Color::bytes(236, 191, 108, 0.8));
    panel.setStrokeWidth(1);
    // Keeps a tap on the panel from reaching the backdrop, which would close the dialog.
    swallowTouches(panel);

    engine::TextOptions title;
    title.text = "提示";
    title.x = x;
    title.y = kFirstCentre - kFirstHeight * s / 2 + 30 * s;
    title.font = std::string(engine::kSystemFontBold);
    title.fontSize = 14;
    engine::Text titleText = display.newText(content, title);
    titleText.setFillColor(engine::Color::grey(1));

    engine::TextOptions prompt;
    prompt.text = "請輸入試題代碼";
    prompt.x = x;
    prompt.fontSize = 12;
    engine::Text promptText = display.newText(content, prompt);
    promptText.setFillColor(engine::Color::grey(1));
    promptText.setAnchorY(0);
    promptText.setY(title.y + 21 * s);

    const double fieldY = promptText.y() + promptText.height() + 35 * s;
    engine::TextInput field = native.newTextField(content, 140, fieldY, kFieldWidth, kFieldHeight * s);
    field.setHasBackground(true);

    // The button holds the dialog's parts; the field's listener only looks at them, so the field
    // does not keep itself alive.
    auto open = std::make_shared<OpenDialog>(OpenDialog{dialog, field, view, lock});
    field.setListener([&context,
                       weak = std::weak_ptr<OpenDialog>(open)](const engine::UserInputEvent& event) {
        // Losing the focus only puts the keyboard away; the code is used on submitted alone.
        if (event.phase == engine::UserInputPhase::submitted || event.phase == engine::UserInputPhase::ended)
            context.runtime.native().clearKeyboardFocus();
        // Holding the parts here keeps them alive while submit removes the dialog they belong to.
        auto live = weak.lock();
        if (live && event.phase == engine::UserInputPhase::submitted)
            submit(context, *live);
    });
    whiteButton(context, content, "送出", 260, fieldY, 40, 30 * s,
                [&context, open] { submit(context, *open); });

    // The panel is fitted again now that the prompt's height is known. With s at 1 the title is at
    // 100; a field at 170 gives a centre of 143 and a height of 135, so the panel runs from 75.5
    // to 210.5.
    panel.setY((title.y + fieldY) / 2 + 8 * s);
    panel.setHeight(fieldY - title.y + 65 * s);

    native.setKeyboardFocus(field);
    engine::TransitionOptions slide;
    slide.time = kSlideMs;
    context.runtime.transitions().to(content, {{"y", -kSlide}}, slide);
}

} // namespace app::userBanks
