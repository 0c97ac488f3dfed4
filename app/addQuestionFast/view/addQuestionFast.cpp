/*
 * Shows a whole bank as editable text and replaces the bank with what the user confirms. Building
 * the page loads the bank into the shared app state if needed and fills the box from it; after
 * that the box holds the working copy, and pasting changes only the box. Confirming plans first,
 * may ask, then saves, and clears the list in memory on success so that it can be read anew from
 * the file. A help panel with texts to copy opens over the page while the editor group is pushed
 * aside.
 */
#include "app/addQuestionFast/view/addQuestionFast.h"

#include "app/addQuestionFast/bankAsText.h"
#include "app/addQuestionFast/confirmBulkText.h"
#include "app/addQuestionFast/sampleTexts.h"
#include "app/lib/userBanks.h"
#include "app/lib/view/PageScene.h"
#include "app/lib/view/alert.h"
#include "app/lib/view/btn.h"
#include "app/lib/view/touchAreas.h"
#include "engine/native/TextInput.h"

namespace app {

namespace {

constexpr std::string_view kSceneName = "addQuestionFast";
constexpr std::string_view kBankEditor = "addQuestion";
constexpr std::string_view kHelpText =
    "此模式建議搭配電腦使用。\n\n步驟1：將空白試題複製下來並貼到電腦的記事本。\n\n步驟2：編輯好之後將資料傳回"
    "到手機(透過通訊軟體)。\n\n步驟3：在App中貼上，並按確定，題庫就建立好了。\n\n補充：(R)"
    "為答案，後面可輸入A~D。";
// parseBulkText takes such text: without "(R)" the questions are accepted and their answers stay
// empty.
constexpr std::string_view kSecondMethodText =
    "方法二：也可以先不輸入(R)，直接貼上題目和選項後再一題一題填寫答案。";

std::string templateLabel(int count) {
    return "複製" + std::to_string(count) + "題的空白試題";
}

std::string_view clipboardTypeName(engine::ClipboardType type) {
    switch (type) {
    case engine::ClipboardType::text:
        return "text";
    case engine::ClipboardType::file:
        return "file";
    case engine::ClipboardType::url:
        return "url";
    case engine::ClipboardType::none:
        break;
    }
    return "none";
}

class AddQuestionFastScene : public PageScene {
  public:
    explicit AddQuestionFastScene(AppContext& context) : PageScene(context, std::string(kSceneName)) {}

  private:
    // What every entry does first: the way back, the template size, and the bank when none is open.
    void setUp();
    void build() override;
    void paste();
    void confirm();
    void replaceBank(const BulkConfirmPlan& plan);
    // setUp has already named the bank editor as the previous page, so the fallback matters only
    // if that value has been cleared since.
    void leave() {
        context_.runtime.scenes().gotoScene(context_.state.previousPage.value_or(std::string(kBankEditor)));
    }
    void openHelp();
    engine::Text addHelpParagraph(const engine::Group& panel, std::string_view text, double top);
    engine::Button addCopyButton(const engine::Group& group, std::string_view label, double y,
                                 std::function<std::string()> text);

    // Holds everything of the page except the help panel, so that one move takes it all out of
    // view and back.
    engine::Group editor_;
    engine::TextInput box_;
    int exampleNumber_ = kExampleNumberDefault;
};

void AddQuestionFastScene::setUp() {
    AppState& state = context_.state;
    state.previousPage = std::string(kBankEditor);
    exampleNumber_ = readExampleNumber(context_.keys);
    // Without an open bank the current time in seconds becomes the id of a new one. This has to
    // come before the read below, which needs an id.
    if (!state.addQuestionPath)
        state.addQuestionPath = std::to_string(context_.runtime.clock().epochSeconds());
    // A list that is already filled is taken as the open bank and not read again, which keeps
    // changes held only in memory. A bank that cannot be read starts as an empty list.
    if (state.quizArray.empty())
        state.quizArray = readUserBank(context_.tables, *state.addQuestionPath).value_or(QuestionList{});
}

void AddQuestionFastScene::build() {
    // Must run first: the text below comes from the list that it loads.
    setUp();
    const AppState& state = context_.state;
    const double s = context_.s();
    const double x = context_.config.content.centreX;
    auto& display = context_.runtime.display();
    editor_ = display.newGroup(view());
    addTopBar(context_, "大量編輯模式", x, editor_);
    backBtn(
        context_, [this](const engine::ButtonEvent&) { leave(); }, editor_);
    topBarTextBtn(
        context_, "說明", [this](const engine::ButtonEvent&) { openHelp(); }, editor_, 60);

    const double top = state.topBgY0 + state.topBgY + 8 * s;
    // Chosen so that the box ends at 240 - 32 * s whatever the height of the top bar. With s = 1
    // that is 208, which leaves 12 above the buttons, 40 high and centred on 240.
    const double height = 240 - state.topBgY0 - state.topBgY - 40 * s;
    box_ = context_.runtime.native().newTextBox(editor_, x, top + height / 2, 298, height);
    box_.setFontSize(14);
    // Goes through context_ because bankAsText may write to the records' answers, and the local
    // state is const.
    box_.setText(bankAsText(context_.state.quizArray));

    constexpr double kMidY = 240;
    btn1(
        context_, "貼上", x - 50, kMidY, 60, 40, [this](const engine::ButtonEvent&) { paste(); }, editor_)
        .labelText()
        .setFontSize(12);
    btn1(
        context_, "確定", x + 50, kMidY, 60, 40, [this](const engine::ButtonEvent&) { confirm(); }, editor_)
        .labelText()
        .setFontSize(12);
}

void AddQuestionFastScene::paste() {
    // The content arrives through a callback that uses this scene, so the callback is tied to the
    // lifetime of the view.
    context_.runtime.clipboard().paste(
        view().lifetime().wrap([this](const engine::ClipboardContent& content) {
            context_.runtime.print("clipboard: " + std::string(clipboardTypeName(content.type)) + " " +
                                   content.text);
            // Text replaces the whole content of the box; a file, a link or an empty clipboard is
            // only printed and leaves the box as it was.
            if (content.type == engine::ClipboardType::text)
                box_.setText(content.text);
        }));
}

void AddQuestionFastScene::confirm() {
    AppState& state = context_.state;
    BulkConfirmPlan plan = planBulkConfirm(box_.text(), state.quizArray, state.addQuestionPath.value_or(""));
    switch (plan.step) {
    case BulkConfirmStep::keepBank:
        // Nothing is written in this case: only the list in memory is dropped, and the bank file
        // stays as it is.
        state.quizArray.clear();
        return leave();
    case BulkConfirmStep::replaceBank:
        return replaceBank(plan);
    case BulkConfirmStep::askBeforeReplacing:
        break;
    }
    context_.runtime.alerts().show(
        std::string(kFewerQuestionsTitle), fewerQuestionsMessage(plan.questions.size(), plan.heldCount),
        {"NO", "YES"}, view().lifetime().wrap([this, plan](const engine::AlertEvent& answer) {
            // Button indices count from 1, so 2 is "YES". With any other answer the editor stays
            // open with its text.
            if (answer.index == 2)
                replaceBank(plan);
        }));
}

void AddQuestionFastScene::replaceBank(const BulkConfirmPlan& plan) {
    AppState& state = context_.state;
    // Saved before any state changes: on failure the list, the page and the text in the box
    // remain, and the user can confirm again.
    if (!saveBulkBank(context_.tables, state.addQuestionPath.value_or(""), plan.questions)) {
        alert2(context_, "無法儲存，請再試一次");
        return;
    }
    state.quizArray.clear();
    // Back to the first question, since the old position may lie beyond the end of the new bank.
    state.nowNum = 1;
    leave();
}

void AddQuestionFastScene::openHelp() {
    auto& display = context_.runtime.display();
    const double s = context_.s();
    const double x = context_.config.content.centreX;
    const double width = context_.config.content.width;
    // The editor is moved one content width to the left instead of being removed, so the box keeps
    // its text. Closing the panel adds the same captured width and so restores the position
    // exactly.
    editor_.setX(editor_.x() - width);
    engine::Group panel = display.newGroup(view());
    addBackdrop(context_, panel, engine::Color::grey(0.1, 0.82), [this, panel, width] {
        panel.removeSelf();
        editor_.setX(editor_.x() + width);
    });

    const engine::Text helpText = addHelpParagraph(panel, kHelpText, context_.state.topBgY0 + 20 * s);
    // Paragraphs are anchored at their top, so y plus height is the bottom edge. A paragraph at
    // 100 that is 150 high puts the first button at 280 when s = 1, and longer text pushes
    // everything below it down.
    double y = helpText.y() + helpText.height() + 30 * s;

    addCopyButton(panel, "複製範例試題", y, [] { return sampleText(); });
    y += 55 * s;
    engine::Button templateButton = addCopyButton(panel, templateLabel(exampleNumber_), y,
                                                  [this] { return blankTemplate(exampleNumber_); });
    for (const int steps : {-1, 1}) {
        engine::ButtonOptions arrow;
        arrow.id = steps < 0 ? "fewer" : "more";
        // The arrows sit 115 to either side of a button 180 wide. An arrow 24 wide thus begins 13
        // beyond the button's edge.
        arrow.x = x + steps * 115;
        arrow.y = y;
        arrow.width = 24;
        arrow.height = 24;
        arrow.defaultFile = "image/btnBack.png";
        arrow.onRelease = [this, steps, templateButton](const engine::ButtonEvent&) {
            // The member changes first, because both the new label and the next copied template
            // are made from it.
            exampleNumber_ = stepExampleNumber(context_.keys, exampleNumber_, steps);
            templateButton.setLabel(templateLabel(exampleNumber_));
        };
        engine::Button made = engine::newButton(context_.runtime, panel, arrow);
        // Both arrows use the same image; a negative scale mirrors it for the one that adds
        // questions.
        if (steps > 0)
            made.setXScale(-1);
    }

    const engine::Text secondText = addHelpParagraph(panel, kSecondMethodText, y + 30 * s);
    addCopyButton(panel, "複製範例試題 (方法二)", secondText.y() + secondText.height() + 30 * s,
                  [] { return sampleTextWithoutAnswers(); });
}

engine::Text AddQuestionFastScene::addHelpParagraph(const engine::Group& panel, std::string_view text,
                                                    double top) {
    engine::TextOptions options;
    options.text = std::string(text);
    options.x = context_.config.content.centreX;
    options.width = 300;
    options.fontSize = 11;
    engine::Text paragraph = context_.runtime.display().newText(panel, options);
    paragraph.setFillColor(engine::Color::grey(0.9));
    // With the anchor at the top, y means the upper edge whatever the wrapped height turns out to
    // be; openHelp relies on this when it stacks the parts.
    paragraph.setAnchorY(0);
    paragraph.setY(top);
    return paragraph;
}

// Takes a function instead of a finished string and calls it at each press, so the template button
// copies the size chosen at that moment, not the one from when the panel opened.
engine::Button AddQuestionFastScene::addCopyButton(const engine::Group& group, std::string_view label,
                                                   double y, std::function<std::string()> text) {
    engine::Button button = btn1(
        context_, label, context_.config.content.centreX, y, 180, 32,
        [this, text = std::move(text)](const engine::ButtonEvent&) {
            const std::string copied = text();
            context_.runtime.print(copied);
            context_.runtime.clipboard().copy(copied);
        },
        group);
    button.labelText().setFontSize(11.2);
    return button;
}

} // namespace

std::unique_ptr<engine::Scene> makeAddQuestionFast(AppContext& context) {
    return std::make_unique<AddQuestionFastScene>(context);
}

} // namespace app
