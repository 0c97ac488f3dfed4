/*
 * Shows the diary's days as rows, each with its calorie sum and its distance from the daily
 * target, and ends the list with totals. The scene is rebuilt from storage when it is about to
 * show; build() fills target_, count_ and date_, which the rows, the settings overlay and the
 * new-day button use afterwards. A tapped row or a new day puts its number, counted from 1, into
 * the shared state before the scene changes to calorie1. Changed settings take effect by reloading
 * this scene.
 */
#include "app/calorie/view/calorie.h"

#include "app/calorie/CalorieDiary.h"
#include "app/calorie/DiaryNumbers.h"
#include "app/calorie/view/diaryLook.h"
#include "app/calorie/view/settingsOverlay.h"
#include "app/lib/view/alert.h"
#include "app/lib/view/btn.h"
#include "app/lib/view/sceneSteps.h"
#include "engine/widgets/ScrollView.h"

#include <memory>

namespace app {

namespace {

constexpr std::string_view kSceneName = "calorie";
constexpr double kRowWidth = 300;
constexpr double kRowHeight = 40;
constexpr double kRowPitch = 50;
constexpr double kFirstRowY = 30;
constexpr double kRowLeft = 20;
constexpr double kRowRight = 300;
constexpr double kSumRight = 228;
// Room for a day's name left of its sum.
constexpr double kNameWidth = 115;

// `even` falls to the green side too, but its text is empty, so addSumLine draws nothing in that
// case.
engine::Color differenceColor(DifferenceKind kind) {
    return kind == DifferenceKind::over ? engine::Color::bytes(222, 80, 80)
                                        : engine::Color::bytes(76, 166, 76);
}

class CalorieScene : public engine::Scene {
  public:
    // Both values must be in the state before the page is used: the back button reads previousPage
    // when released, and build() draws the sums in the gold colour.
    explicit CalorieScene(AppContext& context) : context_(context) {
        context_.state.previousPage = "UI_setting1";
        setGoldColor(context_.state);
    }

    // The old scene is removed only in the later phase, after this one has been built.
    void show(engine::ScenePhase phase) override {
        if (phase == engine::ScenePhase::will)
            build();
        else
            removePreviousScene(context_);
    }

  private:
    void build();
    void addTitleBar();
    // One line of a sum and its difference from `target`, with a label at the left.
    void addSumLine(const std::string& label, double y, double sum, double target) const;
    void startNewDay();
    void openSettings();

    AppContext& context_;
    double target_ = 0;
    double count_ = 0;
    engine::LocalDateTime date_;
    engine::ScrollView list_;
    std::unique_ptr<SettingsOverlay> settings_;
};

void CalorieScene::build() {
    AppState& state = context_.state;
    const engine::Group group = view();
    // Emptying the view first lets build() run again on the same scene without leaving a second
    // set of objects.
    group.removeChildren();
    loadCalorieDiary(context_.tables, state.calorieDataName, state.calorieRecord);
    target_ = readDailyKcal(context_.keys);
    count_ = readShowDataNum(context_.keys);
    date_ = context_.runtime.clock().localTime();
    addTitleBar();

    list_ = addDiaryList(context_, group);

    const double s = context_.s();
    double total = 0;
    for (std::size_t i = 1; i <= state.calorieRecord.size(); ++i) {
        const double y = (kFirstRowY + kRowPitch * static_cast<double>(i - 1)) * s;
        const double sum = daySum(state.calorieRecord[i - 1]);
        total += sum;
        // `i` is captured by value because the row is released long after the loop has ended; a
        // reference would no longer point to anything.
        addDiaryRow(context_, list_, context_.config.content.centreX, y, kRowWidth, kRowHeight, [this, i] {
            context_.state.selectCalorieData = static_cast<int>(i);
            context_.runtime.scenes().gotoScene("calorie1");
        });
        // Names and records are separate lists, so a record beyond the end of the names gets an
        // empty label instead of an out-of-range read.
        const std::string name = i <= state.calorieDataName.size() ? state.calorieDataName[i - 1] : "";
        addSumLine(name, y, sum, target_);
        // The list ends when the records run out or the count is reached. With ten records, a
        // count of 7 and a target of 2000, it stops at i = 7 and sets the total against 7 * 2000 =
        // 14000. A count of 3.5 shows 4 days. With no records the loop body never runs, so no
        // totals appear either.
        if (i == state.calorieRecord.size() || static_cast<double>(i) >= count_) {
            const double shown = static_cast<double>(i);
            addSumLine("總熱量    共" + std::to_string(i) + "筆", y + kRowPitch * s, total, shown * target_);
            const double targetY = y + (kRowPitch + 30) * s;
            addDiaryText(context_, list_.content(), "每日目標熱量", kRowLeft, targetY, 15, kDiaryTextColor,
                         0);
            addDiaryText(context_, list_.content(), diaryNumberText(target_) + " 大卡", kSumRight, targetY,
                         15, goldColor(state), 1);
            break;
        }
    }
}

void CalorieScene::addTitleBar() {
    const engine::Group group = view();
    const engine::Text title = addDiaryTopBar(context_, "熱量紀錄", group);
    backBtn(
        context_,
        [this](const engine::ButtonEvent&) {
            context_.runtime.scenes().gotoScene(context_.state.previousPage.value_or(""));
        },
        group);
    // The title is centred on its x, so half its width plus 18 puts this button just right of the
    // text, following titles of different length.
    addBarButton(context_, group, "info", title.x() + title.width() / 2 + 18, 32, "images/info.png", "",
                 [this] { openSettings(); });
    addBarButton(context_, group, "newDay", context_.config.content.width - 24, 44, "", "+",
                 [this] { startNewDay(); });
}

// `y` must already be multiplied by s, as build() does. The label may shrink to fit from 20 to
// 135, while the sum and the difference are anchored at their right ends so that the figures line
// up from row to row.
void CalorieScene::addSumLine(const std::string& label, double y, double sum, double target) const {
    const engine::Group content = list_.content();
    fitWidth(addDiaryText(context_, content, label, kRowLeft, y, 15, kDiaryTextColor, 0), kNameWidth);
    addDiaryText(context_, content, diaryNumberText(sum) + " 大卡", kSumRight, y, 15,
                 goldColor(context_.state), 1);
    const Difference difference = differenceText(target, sum);
    if (!difference.text.empty())
        addDiaryText(context_, content, difference.text, kRowRight, y, 13, differenceColor(difference.kind),
                     1);
}

void CalorieScene::startNewDay() {
    AppState& state = context_.state;
    // `app::` is needed because this method hides the free function of the same name. The day is
    // named from date_, read in build(). On failure the selection stays as it was and the page
    // remains open.
    if (!app::startNewDay(context_.tables, state.calorieDataName, state.calorieRecord, dayNameOf(date_))) {
        alert2(context_, "無法儲存，請再試一次");
        return;
    }
    state.selectCalorieData = 1;
    context_.runtime.scenes().gotoScene("calorie1");
}

// The overlay's handlers point back to it, so settings_ keeps it alive after it closes, until the
// next opening or the end of the scene. It gets copies of the target and the count; new values
// reach this scene through the reload.
void CalorieScene::openSettings() {
    settings_ = std::make_unique<SettingsOverlay>(context_, view(), target_, count_, [this](bool changed) {
        if (changed)
            reloadScene(context_, kSceneName);
    });
}

} // namespace

std::unique_ptr<engine::Scene> makeCalorie(AppContext& context) {
    return std::make_unique<CalorieScene>(context);
}

} // namespace app
