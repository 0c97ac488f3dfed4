/*
 * The editor for one question of a user's bank. The bank's id, its records and the number shown
 * live in `AppState`; `openBank` fills them and the build methods draw from them. An edit runs
 * from a dialog through a length check into the shown record, then to `save`, and a reload draws
 * the result. Moves between questions work on a copy of the bank that replaces the state only when
 * nothing stood in the way. A failed write ends in a toast, with the state's record or position as
 * it was before.
 */
#include "app/addQuestion/view/addQuestion.h"

#include "app/StoredKeys.h"
#include "app/addQuestion/BankEditor.h"
#include "app/addQuestion/parseQuickText.h"
#include "app/addQuestion/view/editorDialogs.h"
#include "app/lib/view/PageScene.h"
#include "app/lib/view/alert.h"
#include "app/lib/view/btn.h"
#include "app/lib/view/sceneSteps.h"
#include "app/lib/view/touchAreas.h"
#include "app/quiz/QuizMoves.h"
#include "app/view/Theme.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr std::string_view kSceneName = "addQuestion";
constexpr std::string_view kBulkEditor = "addQuestionFast";
constexpr std::string_view kPaperList = "level1";
constexpr std::string_view kNotSaved = "無法儲存，請再試一次";
// The room kept for the bottom button row.
constexpr double kBottomBtnsHeight = 40;

class AddQuestionScene : public PageScene {
  public:
    explicit AddQuestionScene(AppContext& context) : PageScene(context, std::string(kSceneName)) {}

  private:
    // Opens the bank as every entry does, from the list, the bulk editor or a reload.
    void openBank();
    // A copy of the open bank. A move may append to its array or change its number without
    // touching the state, and dropping the copy cancels the move.
    OpenBank bank() const {
        const AppState& state = context_.state;
        return {state.addQuestionPath.value_or(""), state.quizArray, state.nowNum};
    }
    // The record inside the state, not a copy: what is written here is what `save` stores.
    // `nowNum` counts from 1, and `at` throws if it lies outside the array, so `openBank` must
    // have run.
    QuestionRecord& shown() {
        return *context_.state.quizArray.at(static_cast<std::size_t>(context_.state.nowNum - 1));
    }
    double labelSize() const { return quizLabelSizeFrom(context_.keys.readNumber(keys::kQuizLabelSize)); }

    void build() override;
    void addTitleBar();
    engine::ScrollView addContent(double top, double bottom);
    void addTabs(double top, const engine::ScrollView& content);
    void addBottomButtons(double y);
    void askForBulkEditor();
    void openTab(BankField field, std::string_view label);
    void openQuickEdit();
    bool takeTitle(const std::string& title);
    // Saves the bank; false (after the toast) when it could not be written.
    bool save();
    // Keeps the changed record when the bank could be saved with it, else puts `before` back.
    bool saveOrRestore(const QuestionRecord& before);
    void move(QuestionMove moved, const OpenBank& after);
    void reload() { reloadScene(context_, kSceneName); }
};

void AddQuestionScene::openBank() {
    AppState& state = context_.state;
    state.previousPage = std::string(kPaperList);
    OpenBank bank = openUserBank(context_.tables, context_.keys, state.addQuestionPath.value_or(""),
                                 state.quizArray, state.nowNum, context_.runtime.clock().epochSeconds());
    // All three are taken back from the result, since the title, the counter, the tabs and later
    // saves read them from the state and must speak of the same bank.
    state.addQuestionPath = bank.bankId;
    state.quizArray = std::move(bank.quizArray);
    state.nowNum = bank.nowNum;
}

void AddQuestionScene::build() {
    // Must come first: everything below reads the bank from the state.
    openBank();
    const AppState& state = context_.state;
    const double s = context_.s();
    const double height = context_.config.content.height;
    const double tabTop = state.topBgY0 + state.topBgY;
    const double tabHeight = 38 * s;
    // Built before the tabs because they need the scroll view to hand drags over to. It fills the
    // room between the tab row and the bottom buttons.
    const engine::ScrollView content =
        addContent(tabTop + tabHeight, height - state.bottomHeight - kBottomBtnsHeight);
    addTabs(tabTop, content);
    addBottomButtons(height - state.bottomHeight - kBottomBtnsHeight / 2);
    addTitleBar();
}

void AddQuestionScene::addTitleBar() {
    const AppState& state = context_.state;
    const engine::Group group = view();
    auto& display = context_.runtime.display();
    const double x = context_.config.content.centreX;
    const double barY = state.topBgY0 + state.topBgY / 2;
    // The bar gets an empty title and the real one is added separately, because its width places
    // the pencil and the bar's colour is needed for the tap areas.
    const engine::DisplayObject bar = addTopBar(context_, "", x, group);
    const engine::Text title = addTopBarTitle(context_, getTitle(context_.tables, bank().bankId), x, group);
    engine::DisplayObject pencil = display.newImage(group, "images/edit1.png", 14, 14);
    // Puts the pencil just right of the centred title: for a title 100 wide its centre is 62 from
    // the middle.
    pencil.setX(x + title.width() / 2 + 12);
    pencil.setY(barY);
    pencil.setAlpha(0.5);

    engine::TextOptions counter;
    counter.text = questionCounter(bank());
    counter.x = context_.config.content.width - 8;
    counter.y = barY;
    counter.fontSize = 14;
    counter.align = engine::TextAlign::right;
    engine::Text counterText = display.newText(group, counter);
    counterText.setAnchorX(1);
    counterText.setFillColor(1, 1, 1);

    const engine::Color under = bar.fillColor();
    addTapArea(context_, group, "title", x, barY, 220, state.topBgY, under, [this] {
        titleDialog(context_, view(), [this](const std::string& typed) { return takeTitle(typed); });
    });
    // 46 wide and centred 23 from the edge, so the area ends exactly at the right border.
    addTapArea(context_, group, "counter", context_.config.content.width - 23, barY, 46, state.topBgY, under,
               [this] { askForBulkEditor(); });
    backBtn(
        context_,
        [this](const engine::ButtonEvent&) { context_.runtime.scenes().gotoScene(std::string(kPaperList)); },
        group);
}

void AddQuestionScene::addTabs(double top, const engine::ScrollView& content) {
    const double s = context_.s();
    const double width = context_.config.content.width / static_cast<double>(kBankTabs.size());
    const QuestionRecord& record = shown();
    double x = width / 2;
    for (const BankTab& tab : kBankTabs) {
        const QuestionRecord::Text& field = fieldOf(record, tab.field);
        // A field that is absent and one that holds an empty string both count as not filled.
        const bool filled = field && !field->empty();
        engine::ButtonOptions options;
        options.id = "tab" + std::string(tab.label);
        options.x = x;
        options.y = top + 19 * s;
        options.width = width;
        options.height = 38 * s;
        options.shape = engine::ButtonShape::rect;
        options.fillColor = filled ? themeColor(context_.state, 0.3) : engine::Color::grey(0.5, 0.2);
        options.fillColorOver = engine::Color::grey(0.5, 0.4);
        options.label = std::string(tab.label);
        options.labelColor = engine::Color::grey(0.5);
        options.labelColorOver = engine::Color::grey(0.5);
        // A vertical drag is no tap: the content scrolls instead.
        options.handOverTo = content;
        options.onRelease = [this, tab](const engine::ButtonEvent&) { openTab(tab.field, tab.label); };
        engine::newButton(context_.runtime, view(), options);
        x += width;
    }
}

engine::ScrollView AddQuestionScene::addContent(double top, double bottom) {
    const AppState& state = context_.state;
    const double s = context_.s();
    const double x = context_.config.content.centreX;
    engine::ScrollViewOptions scrollOptions;
    scrollOptions.top = top;
    scrollOptions.width = context_.config.content.width;
    scrollOptions.height = bottom - top;
    engine::ScrollView scroll = engine::newScrollView(context_.runtime, view(), scrollOptions);
    const engine::Group content = scroll.content();
    auto& display = context_.runtime.display();
    // Keeps the text readable on any background level: on white (1) it gives 0.1, nearly black,
    // and on black (0) it gives 0.9.
    const engine::Color grey = engine::Color::grey(std::abs(0.9 - state.mainBgColor));
    const QuestionRecord& record = shown();
    const std::string answer = record.R.value_or("");
    const double fontSize = labelSize() * 0.95;
    double y = 15 * s;

    const bool hasOption =
        std::any_of(kBankTabs.begin() + 1, kBankTabs.end() - 1, [&record](const BankTab& tab) {
            const QuestionRecord::Text& option = fieldOf(record, tab.field);
            return option && !option->empty();
        });
    if (answer == "#" && hasOption) {
        engine::DisplayObject strip = display.newRect(content, x, y + 12, context_.config.content.width, 28);
        strip.setFillColor(engine::Color::grey(0.96));
        engine::TextOptions notice;
        notice.text = "(本題送分)";
        notice.x = x;
        notice.y = y + 12;
        notice.fontSize = 18;
        notice.font = std::string(engine::kSystemFontBold);
        display.newText(content, notice).setFillColor(1, 0.5, 0.5);
        // Moves the question below the strip by its height and the usual gap.
        y += 28 + 15 * s;
    }
    for (const BankTab& tab : kBankTabs) {
        // The answer has no text of its own here; it shows as the tick on its option or as the
        // notice above.
        if (tab.field == BankField::R)
            break;
        const std::string text = fieldOf(record, tab.field).value_or("");
        const bool isQuestion = tab.field == BankField::Q;
        engine::TextOptions options;
        options.text = text;
        // Options are narrower and shifted 12 to the right, which leaves the left margin free for
        // the label at 18.
        options.width = isQuestion ? 302 : 280;
        options.x = isQuestion ? x : x + 12;
        options.fontSize = fontSize;
        options.align = engine::TextAlign::center;
        engine::Text shownText = display.newText(content, options);
        shownText.setFillColor(grey);
        // With the anchor at the top, y is the upper edge, so adding the measured height gives the
        // place of the next text however many lines this one wraps to.
        shownText.setAnchorY(0);
        shownText.setY(y);
        if (!isQuestion && !text.empty()) {
            engine::TextOptions label;
            label.text = std::string(tab.label);
            label.x = 18;
            label.y = y + 10;
            label.fontSize = fontSize;
            display.newText(content, label).setFillColor(grey);
            // Cuts the letter out of the label, "B" from "(B)". An empty answer or "#" equals none
            // of them, so no tick appears.
            if (answer == tab.label.substr(1, 1)) {
                engine::DisplayObject tick = display.newImage(content, "images/right.png", 24, 24);
                tick.setId("tick" + std::string(tab.label));
                tick.setX(18);
                tick.setY(y + 10);
            }
        }
        // An empty option gets no label, yet y still moves on by its text's height and the gap.
        y += shownText.height() + 15 * s;
    }
    return scroll;
}

void AddQuestionScene::addBottomButtons(double y) {
    const AppState& state = context_.state;
    const double s = context_.s();
    const double width = context_.config.content.width;
    const engine::Color colour = isDark(state) ? kDarkBarColor : themeColor(state);
    // Holds `colour` by reference, so it may be called only within this method. The release
    // handler it creates outlives the method and therefore owns its callback.
    const auto button = [this, &colour, y](std::string_view label, double x,
                                           std::function<void()> onRelease) {
        return btnColor(
            context_, label, x, y, 96, 34, colour.r, colour.g, colour.b,
            [onRelease = std::move(onRelease)](const engine::ButtonEvent&) { onRelease(); }, view());
    };
    button("上一題", width / 6, [this] {
        // Copied at the moment of release, so the move starts from the current state and not from
        // the one at build time.
        OpenBank after = bank();
        // `move` takes `after` by reference and so sees the number `lastQuestion` has set,
        // whichever argument is evaluated first. Passing it by value would make that depend on the
        // order.
        move(lastQuestion(after, false), after);
    });
    button("快速編輯", width / 2, [this] { openQuickEdit(); }).labelText().setFontSize(labelSize() * 0.85);
    button("下一題", width * 5 / 6, [this] {
        OpenBank after = bank();
        move(nextQuestion(after, false), after);
    });

    const std::string arrow = isDark(state) ? "images/last.png" : "images/last1.png";
    const double jumpY = y - 40 * s;
    // Two arrows above the bottom row, the jump to the first question at the left and to the last
    // at the right. They use the same move functions as the buttons, with the jump flag set.
    for (const bool toEnd : {false, true}) {
        engine::ButtonOptions options;
        options.id = toEnd ? "toLast" : "toFirst";
        options.x = toEnd ? width - 25 : 25;
        options.y = jumpY;
        options.width = 30;
        options.height = 30;
        options.defaultFile = arrow;
        options.onRelease = [this, toEnd](const engine::ButtonEvent&) {
            OpenBank after = bank();
            move(toEnd ? nextQuestion(after, true) : lastQuestion(after, true), after);
        };
        engine::Button jump = engine::newButton(context_.runtime, view(), options);
        // One picture serves both arrows; the one to the first question is mirrored.
        if (!toEnd)
            jump.setXScale(-1);
    }
}

// Carries out what `nextQuestion` or `lastQuestion` decided. `after` is the bank they changed, and
// the state takes it over only at the end.
void AddQuestionScene::move(QuestionMove moved, const OpenBank& after) {
    // A refused move only shows its toast; the state stays and nothing is written or reloaded.
    if (moved.toast)
        return alert2(context_, *moved.toast);
    // Writes before the state changes, so after a failure the editor still stands on the old
    // question, without the blank one that may have been appended to the copy.
    if (moved.save && !writeUserBank(context_.tables, after.bankId, after.quizArray))
        return alert2(context_, kNotSaved);
    context_.state.quizArray = after.quizArray;
    context_.state.nowNum = after.nowNum;
    reload();
}

bool AddQuestionScene::save() {
    if (writeUserBank(context_.tables, bank().bankId, context_.state.quizArray))
        return true;
    alert2(context_, kNotSaved);
    return false;
}

// The caller copies the record, changes the shown one and then calls this. `before` goes back to
// the right place because the number shown has not changed in between. The reload comes only after
// a successful save.
bool AddQuestionScene::saveOrRestore(const QuestionRecord& before) {
    if (!save()) {
        shown() = before;
        return false;
    }
    reload();
    return true;
}

void AddQuestionScene::askForBulkEditor() {
    context_.runtime.alerts().show("提示", "是否進入大量編輯模式 ?", {"NO", "YES"},
                                   view().lifetime().wrap([this](const engine::AlertEvent& answer) {
                                       // Buttons count from 1, so 2 is "YES"; any other answer
                                       // leaves the editor as it is.
                                       if (answer.index != 2)
                                           return;
                                       // The quick edit dialog leads here too, so a text field may
                                       // still hold the keyboard when the scene changes.
                                       context_.runtime.native().clearKeyboardFocus();
                                       context_.runtime.scenes().gotoScene(std::string(kBulkEditor));
                                   }));
}

void AddQuestionScene::openTab(BankField field, std::string_view label) {
    // The answer is picked from a fixed list, so it needs no length check and skips the text
    // dialog.
    if (field == BankField::R) {
        return answerPicker(context_, view(), [this](std::string_view answer) {
            const QuestionRecord before = shown();
            shown().R = std::string(answer);
            saveOrRestore(before);
        });
    }
    // Gives "請輸入題目" for the question and, for instance, "請輸入(A)" for an option.
    const std::string title = "請輸入" + std::string(field == BankField::Q ? "題目" : label);
    fieldDialog(context_, view(), title, fieldOf(shown(), field).value_or(""),
                [this, field](const std::string& typed) {
                    if (const auto tooLong = fieldTooLongMessage(typed)) {
                        context_.runtime.alerts().show("提示", *tooLong, {"YES"}, {});
                        // Tells the dialog that the text was not taken; the record has not been
                        // touched yet.
                        return false;
                    }
                    // A full copy taken before the change, as `saveOrRestore` needs it to undo the
                    // edit. An empty text passes the check and clears the field.
                    const QuestionRecord before = shown();
                    fieldOf(shown(), field) = typed;
                    return saveOrRestore(before);
                });
}

void AddQuestionScene::openQuickEdit() {
    quickEditDialog(
        context_, view(), quickText(shown()),
        [this](const std::string& typed) {
            const auto fields = parseQuickText(typed);
            // Parsing gives nothing only for a text over the limit, so the length message fits
            // each time.
            if (!fields) {
                context_.runtime.alerts().show("提示", quickTextTooLongMessage(typed.size()), {"YES"}, {});
                return false;
            }
            const QuestionRecord before = shown();
            // Replaces all six fields at once. They are saved together, and a failed save brings
            // all six back.
            storeQuickFields(shown(), *fields);
            return saveOrRestore(before);
        },
        [this] { askForBulkEditor(); });
}

bool AddQuestionScene::takeTitle(const std::string& title) {
    switch (checkTitle(title)) {
    // An empty title is dropped without a message, while one that is too long gets a toast. Both
    // return false.
    case TitleCheck::ignore:
        return false;
    case TitleCheck::tooLong:
        alert2(context_, "超過字數上限");
        return false;
    case TitleCheck::take:
        break;
    }
    // The title is not kept in a field of the scene: after the reload the bar reads it again
    // through `getTitle`.
    if (!editTitle(context_.tables, bank().bankId, context_.state.quizArray, title)) {
        alert2(context_, kNotSaved);
        return false;
    }
    reload();
    return true;
}

} // namespace

std::unique_ptr<engine::Scene> makeAddQuestion(AppContext& context) {
    return std::make_unique<AddQuestionScene>(context);
}

} // namespace app
