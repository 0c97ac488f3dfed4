/*
 * Draws a body-data calculator over a backdrop and keeps one record behind it. Construction
 * creates the panel, the tap areas and empty value texts, so load() has to follow before the page
 * shows data. The tap areas report by id to tdeeBtnRelease, which changes the record at once or
 * opens a number dialog. Both routes end in refreshTdee, which redraws the texts from the record
 * and stores it, so the screen and the stored data move together.
 */
#include "app/calorie/view/tdeePage.h"

#include "app/calorie/DiaryNumbers.h"
#include "app/calorie/view/diaryLook.h"
#include "app/calorie/view/entryDialog.h"
#include "app/lib/view/touchAreas.h"

#include <string>

namespace app {

namespace {

constexpr std::string_view kExplanation = "當你在減脂時，你的熱量攝入應該落在你的基礎代謝率（BMR）和每日消耗"
                                          "總熱量（TDEE）之間。這樣可以確保你在創造熱量赤字的"
                                          "同時，仍然給予身體足夠的營養，並有足夠的能量支持日常活動和運動。";
// Alpha of the sex and activity texts that are not selected; the selected one is drawn at 1.
constexpr double kDimmed = 0.3;
constexpr double kSmallAreaWidth = 58;
constexpr double kSmallAreaHeight = 44;
constexpr double kRowAreaWidth = 220;
constexpr double kRowAreaHeight = 29;
constexpr double kPanelTop = 30;
constexpr double kPanelHeight = 440;

// Ties a tap id to its prompt and, through a pointer to member, to the record field it edits, so
// one dialog function serves all the body values.
struct BodyValue {
    int id;
    std::string_view prompt;
    double TdeeRecord::*field;
};

// The constructor pairs these by index with its columns, labels and value texts, so the order here
// has to stay age, height, weight.
constexpr std::array<BodyValue, 3> kBodyValues = {{
    {4, "請輸入年齡", &TdeeRecord::age},
    {6, "請輸入身高", &TdeeRecord::height},
    {8, "請輸入體重", &TdeeRecord::weight},
}};

} // namespace

TdeePage::TdeePage(AppContext& context, const engine::Group& group, double left,
                   std::function<void()> onLeave)
    : context_(context), group_(group), left_(left) {
    auto& display = context_.runtime.display();
    const double s = context_.s();
    const ContentSettings& content = context_.config.content;
    // Created before the panel so that the panel and texts lie in front of it.
    engine::DisplayObject backdrop =
        addBackdrop(context_, group_, engine::Color::grey(0.07), std::move(onLeave));
    // Shifted by the page's own offset: with left_ 320 and a content width of 320 the centre lies
    // at 480.
    backdrop.setX(left_ + content.width / 2);
    const double x = left_ + content.centreX;
    const double top = kPanelTop * s;
    // Placed by its centre, hence half the height is added: at s = 1 the top 30 and height 440
    // give 250.
    engine::DisplayObject panel =
        display.newRoundedRect(group_, x, top + kPanelHeight * s / 2, 300, kPanelHeight * s, 10);
    panel.setFillColor(kDiaryPanelColor);
    // Keeps a touch on the panel from reaching the backdrop, where it would run onLeave.
    swallowTouches(panel);

    const double sexY = top + 28 * s;
    male_ = addText("男", x - 40, sexY, 20, true);
    female_ = addText("女", x + 40, sexY, 20, true);
    // Heights scale with s but widths do not. The two centres are 80 apart and the areas 58 wide,
    // so they never overlap.
    addTapArea(1, x - 40, sexY, kSmallAreaWidth, kSmallAreaHeight * s);
    addTapArea(2, x + 40, sexY, kSmallAreaWidth, kSmallAreaHeight * s);

    const double labelY = top + 72 * s;
    const double valueY = top + 98 * s;
    const std::array<double, 3> columns = {x - 95, x, x + 95};
    const std::array<std::string_view, 3> labels = {"年齡", "身高", "體重"};
    // Pointers to the members, so the loop can assign the text it creates to the right one.
    std::array<engine::Text*, 3> values = {&age_, &height_, &weight_};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        addText(labels[i], columns[i], labelY, 14, false);
        *values[i] = addText("", columns[i], valueY, 16, true);
        addTapArea(kBodyValues[i].id, columns[i], valueY, kSmallAreaWidth, kSmallAreaHeight * s);
    }

    for (std::size_t i = 0; i < kActivityLevels.size(); ++i) {
        // Rows are 31 apart and their tap areas 29 high, so neighbours stay separate; at s = 1 the
        // third row is at top + 207.
        const double y = top + (145 + 31 * static_cast<double>(i)) * s;
        activities_[i] = addText(kActivityLevels[i].label, x, y, 14, true);
        // The id is 9 plus the row index, and tdeeBtnRelease subtracts 9 again; change both
        // together.
        addTapArea(9 + static_cast<int>(i), x, y, kRowAreaWidth, kRowAreaHeight * s);
    }

    bmr_ = addText("", x, top + 305 * s, 15, false);
    tdee_ = addText("", x, top + 330 * s, 15, false);
    engine::TextOptions explanation;
    explanation.text = std::string(kExplanation);
    explanation.x = x;
    explanation.width = 290;
    explanation.fontSize = 12;
    engine::Text text = display.newText(group_, explanation);
    // Anchored at its top edge, so the wrapped lines grow downwards from the y set next.
    text.setAnchorY(0);
    text.setY(top + 350 * s);
    text.setFillColor(kDiaryNoteColor);
}

engine::Text TdeePage::addText(std::string_view text, double x, double y, double size, bool gold) {
    return addDiaryText(context_, group_, text, x, y, size,
                        gold ? goldColor(context_.state) : kDiaryTextColor);
}

void TdeePage::addTapArea(int id, double x, double y, double width, double height) {
    // The app:: qualifier is required, since the member of the same name hides the free function.
    // The callback holds this, so the page must outlive its tap areas.
    app::addTapArea(context_, group_, "tdee" + std::to_string(id), x, y, width, height, kDiaryPanelColor,
                    [this, id] { tdeeBtnRelease(id); });
}

void TdeePage::load() {
    record_ = loadTdeeRecord(context_.tables);
    refreshTdee();
}

void TdeePage::refreshTdee() {
    male_.setAlpha(record_.isMale() ? 1 : kDimmed);
    female_.setAlpha(record_.isMale() ? kDimmed : 1);
    age_.setText(diaryNumberText(record_.age) + " 歲");
    height_.setText(diaryNumberText(record_.height) + " 公分");
    weight_.setText(diaryNumberText(record_.weight) + " 公斤");
    // The index of the row to light, compared with each row below; an index beyond the array would
    // leave them all dimmed.
    const std::size_t lit = litActivity(record_.move);
    for (std::size_t i = 0; i < activities_.size(); ++i)
        activities_[i].setAlpha(i == lit ? 1 : kDimmed);
    bmr_.setText("基礎代謝率(BMR)：" + diaryNumberText(shownBmr(record_)));
    tdee_.setText("每日消耗總熱量(TDEE)：" + diaryNumberText(tdee(record_)));
    // Storing here means a change to record_ needs no separate save, only this refresh. It also
    // means load() writes back what it has just read.
    saveTdeeRecord(context_.tables, record_);
}

void TdeePage::tdeeBtnRelease(int id) {
    if (id == 1 || id == 2) {
        // Id 1, the "男" text, stores 0 and id 2 stores 1.
        record_.sex = id == 1 ? 0 : 1;
    } else if (id >= 9 && id < 9 + static_cast<int>(kActivityLevels.size())) {
        record_.move = kActivityLevels[static_cast<std::size_t>(id - 9)].move;
    } else {
        // Takes whatever ids are left; one that is not in kBodyValues opens nothing.
        openBodyDialog(id);
    }
    // After a dialog was opened this only redraws the current record; the accepted number gets its
    // own refresh from the dialog's callback.
    refreshTdee();
}

void TdeePage::openBodyDialog(int id) {
    for (const BodyValue& value : kBodyValues) {
        if (value.id != id)
            continue;
        EntryDialogOptions options;
        options.prompt = std::string(value.prompt);
        options.inputType = engine::InputType::decimal;
        options.onSubmit = [this, field = value.field](const std::string& text) {
            const std::optional<double> number = acceptedNumber(text);
            if (!number)
                return false;
            // A number outside the range is clamped instead of refused; text that is no accepted
            // number returned false above and left the record untouched.
            record_.*field = clampBodyValue(*number);
            refreshTdee();
            return true;
        };
        // Above the whole overlay, in the scene's view.
        entryDialog(context_, group_.parent(), std::move(options));
    }
}

} // namespace app
