/*
 * Builds a modal editor in which the desktop user types an explanation for the question on screen.
 * The stored additions and the question yield a draft, which fills a native text box inside one
 * group. OK writes the text to storage first, then to the question in memory, and then closes; the
 * other button closes without storing. Closing removes the group and redraws the question.
 */
#include "app/lib/quizlist/CorrectionFiles.h"
#include "app/lib/view/alert.h"
#include "app/lib/view/touchAreas.h"
#include "app/quiz/TypedExplanation.h"
#include "app/quiz/view/QuizScene.h"

namespace app {

namespace {

constexpr std::string_view kSaveFailed = "解析無法儲存，請再試一次";

} // namespace

// The desktop's editor of the shown question's explanation, above the scene until "OK" or "返回".
void QuizScene::editDetailText() {
    const DetailDraft draft = detailDraft(readAddedExplanations(context_.documents), question());
    auto& native = context_.runtime.native();
    const engine::Group editor = display().newGroup(view());

    // With a height of 1000 around 240 it spans -260 to 740, so it still covers the 480-high scene
    // after the editor has slid up by 60.
    auto backdrop = display().newRect(editor, 160, 240, 320, 1000);
    backdrop.setFillColor(engine::Color{0, 0, 0, 0.5});
    swallowTouches(backdrop);
    auto panel = display().newRoundedRect(editor, 160, 160, 300, 180 * s_, 5);
    panel.setFillColor(engine::Color::grey(0.1));
    panel.setStrokeColor(engine::Color::bytes(236, 191, 108, 0.8));
    panel.setStrokeWidth(1);

    auto addLabel = [&](const char* text, const std::string& font, double size, double y) {
        engine::TextOptions options;
        options.text = text;
        options.font = font;
        options.fontSize = size;
        options.align = engine::TextAlign::center;
        options.x = 160;
        options.y = y;
        auto label = display().newText(editor, options);
        label.setFillColor(engine::Color::grey(1));
        return label;
    };
    const double titleY = 160 - 90 * s_ + 30 * s_;
    addLabel("提示", std::string(engine::kSystemFontBold), 14, titleY);
    auto prompt = addLabel("請輸入解析", std::string(engine::kSystemFont), 12, titleY);
    const double promptY = titleY + 21 * s_ + prompt.height() / 2;
    // The prompt is created at the title's height and moved afterwards, because its measured
    // height is part of its own position and of the box's.
    prompt.setY(promptY);
    const double boxY = promptY + 90 * s_ + prompt.height() / 2;
    auto box = native.newTextBox(editor, 160, boxY, 284, 140 * s_);
    box.setEditable(true);
    box.setFontSize(10);
    box.setText(draft.text);
    panel.setY((titleY + boxY) / 2 + 63 * s_);
    panel.setHeight(boxY - titleY + 50 * s_);

    // Either button closes the editor and draws the question again, so a change shows at once.
    auto close = [this, editor]() mutable {
        // Focus is given up while the text box still exists, since removing the editor group takes
        // the box with it.
        context_.runtime.native().clearKeyboardFocus();
        editor.removeSelf();
        drawQuestion();
    };
    auto addButton = [&](const char* label, double x, std::function<void()> act) {
        engine::ButtonOptions options;
        options.x = x;
        options.y = boxY + 120 * s_;
        options.width = 60;
        options.height = 40 * s_;
        options.shape = engine::ButtonShape::roundedRect;
        options.cornerRadius = 5;
        options.fillColor = engine::Color::grey(1);
        options.fillColorOver = engine::Color::grey(0.8);
        options.label = label;
        options.fontSize = 12;
        options.labelColor = engine::Color::grey(0.2);
        options.labelColorOver = engine::Color::grey(0.25);
        options.onRelease = [act = std::move(act)](const engine::ButtonEvent&) { act(); };
        return engine::newButton(context_.runtime, editor, options);
    };
    addButton("返回", 98, close);
    auto ok = addButton("OK", 222, [this, box, close]() mutable {
        // The text must be read before close() removes the group that holds the box.
        const std::string text = box.text();
        // Nothing is shown as kept that the file does not hold.
        if (!storeAddedExplanation(context_.documents, question().N.value_or(""), text)) {
            alert2(context_, kSaveFailed);
            // Returning here leaves the editor open with the typed text, so the user can try
            // again, and the question in memory stays as it was.
            return;
        }
        applyTypedExplanation(question(), text);
        close();
    });
    // A draft that may not be replaced can still be read, but OK is both invisible and disabled,
    // which leaves "返回" as the way out.
    if (!draft.replaceable) {
        ok.setAlpha(0);
        ok.setEnabled(false);
    }
    native.setKeyboardFocus(box);

    engine::TransitionOptions slide;
    slide.time = 85;
    // Title, box and buttons are all children of the editor group, so moving the group keeps their
    // spacing.
    context_.runtime.transitions().to(editor, {{"y", -60}}, slide);
}

} // namespace app
