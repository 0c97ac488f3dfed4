/*
 * Shows one diary day as a scrolling list of meal rows and carries out the edits made to it.
 * Entering the scene builds the view, first starting a new day when none is selected. A row opens
 * the meal menu, whose choice leads to a dialog or a delete question, and a dialog's text passes
 * through submit, which checks it, stores it and updates the screen. The lists in the app state
 * are the shared data; day_ and the meal numbers are positions in them counted from 1, so rows_
 * has to keep the same order as the meals.
 */
#include "app/calorie1/view/calorie1.h"

#include "app/calorie/CalorieDiary.h"
#include "app/calorie/DiaryNumbers.h"
#include "app/calorie/view/diaryLook.h"
#include "app/calorie/view/entryDialog.h"
#include "app/calorie1/mealDialogs.h"
#include "app/calorie1/view/mealMenu.h"
#include "app/lib/view/alert.h"
#include "app/lib/view/btn.h"
#include "app/lib/view/sceneSteps.h"
#include "engine/widgets/ScrollView.h"

#include <vector>

namespace app {

namespace {

constexpr std::string_view kSceneName = "calorie1";
constexpr std::string_view kNotSaved = "無法儲存，請再試一次";
constexpr double kRowWidth = 250;
constexpr double kRowHeight = 50;
constexpr double kRowPitch = 66;
constexpr double kFirstRowY = 40;
constexpr double kTextInset = 14;

class Calorie1Scene : public engine::Scene {
  public:
    explicit Calorie1Scene(AppContext& context) : context_(context) {
        // Read by goBack, so leaving this scene leads to the day list.
        context_.state.previousPage = "calorie";
    }

    void show(engine::ScenePhase phase) override {
        if (phase == engine::ScenePhase::will)
            build();
        else
            removePreviousScene(context_);
    }

  private:
    // The display objects of one meal, kept so that showMeal can change them without rebuilding
    // the list.
    struct MealRow {
        engine::Button row;
        engine::Text name;
        engine::Text note;
        engine::Text kcal;
    };

    // The day shown, from 1; 0 when there is none.
    std::size_t dayIndex() const;
    // Valid only while day_ is at least 1: with 0 the index would wrap around. build() returns
    // before making any control when there is no day.
    DayMeals& meals() { return context_.state.calorieRecord[day_ - 1]; }
    const std::string& dayName() const { return context_.state.calorieDataName[day_ - 1]; }

    void build();
    void addTitleBar();
    void addMealRow(std::size_t meal);
    void showMeal(std::size_t meal);
    void movePlus();
    void openDialog(DayDialog dialog, std::size_t meal);
    bool submit(DayDialog dialog, std::size_t meal, const std::string& text);
    void act(MealAction action, std::size_t meal);
    void askToDeleteMeal(std::size_t meal);
    void askToDeleteDay();
    void goBack() { context_.runtime.scenes().gotoScene(context_.state.previousPage.value_or("calorie")); }

    AppContext& context_;
    std::size_t day_ = 0;
    engine::ScrollView list_;
    engine::Button plus_;
    // Entry i belongs to meal i + 1, and the size decides where "+" goes.
    std::vector<MealRow> rows_;
};

// Turns the selection into a position that is valid in both lists, or 0.
std::size_t Calorie1Scene::dayIndex() const {
    const AppState& state = context_.state;
    // The lower bound is tested before the conversion to an unsigned type below.
    if (!state.selectCalorieData || *state.selectCalorieData < 1)
        return 0;
    const auto day = static_cast<std::size_t>(*state.selectCalorieData);
    // The day needs a name and a meal list: with 3 names but 2 meal lists, a selection of 3 gives
    // 0.
    return day <= state.calorieDataName.size() && day <= state.calorieRecord.size() ? day : 0;
}

void Calorie1Scene::build() {
    AppState& state = context_.state;
    // The view and rows_ are emptied together, so a repeated build neither doubles the rows nor
    // leaves entries for removed ones.
    view().removeChildren();
    rows_.clear();
    // Comes before the texts are created, as they take their colour from the same state.
    setGoldColor(state);
    if (!state.selectCalorieData) {
        // A new day: its name and its empty meal list go in together, ahead of the stored days
        // (which memory holds as well when the list led here).
        loadCalorieDiary(context_.tables, state.calorieDataName, state.calorieRecord);
        const std::string name = dayNameOf(context_.runtime.clock().localTime());
        // The new day goes in at the front, hence selection 1. If it cannot be stored the
        // selection stays empty, dayIndex() gives 0 and the scene goes back.
        if (startNewDay(context_.tables, state.calorieDataName, state.calorieRecord, name))
            state.selectCalorieData = 1;
        else
            alert2(context_, kNotSaved);
    }
    day_ = dayIndex();
    if (day_ == 0) {
        // No such day (or it could not be started): the list shows what there is.
        addDiaryTopBar(context_, "", view());
        goBack();
        return;
    }
    addTitleBar();

    list_ = addDiaryList(context_, view());
    // Has to exist before the rows, because addMealRow moves it. For a day without meals it stays
    // here, in the first row's place. Meal 0 means that no existing meal is concerned.
    plus_ = addDiaryRow(
        context_, list_, context_.config.content.centreX, kFirstRowY * context_.s(), kRowWidth, kRowHeight,
        [this] { openDialog(DayDialog::newMeal, 0); }, "+");
    for (std::size_t meal = 1; meal <= meals().size(); ++meal)
        addMealRow(meal);
    context_.runtime.print(std::to_string(meals().size()));
}

void Calorie1Scene::addTitleBar() {
    const engine::Group group = view();
    const engine::Text title = addDiaryTopBar(context_, dayName(), group);
    const AppState& state = context_.state;
    const double lineY = state.topBgY0 + state.topBgY;
    engine::Line line =
        context_.runtime.display().newLine(group, 0, lineY, context_.config.content.width, lineY);
    line.setStrokeColor(engine::Color::grey(1, 0.12));
    line.setStrokeWidth(1);
    backBtn(
        context_, [this](const engine::ButtonEvent&) { goBack(); }, group);
    // Set from the measured width of the title: centred at 160 and 80 wide, the icon goes to x
    // 218. A new name therefore moves it too.
    addBarButton(context_, group, "rename", title.x() + title.width() / 2 + 18, 32, "images/edit.png", "",
                 [this] { openDialog(DayDialog::dayName, 0); });
    addBarButton(context_, group, "deleteDay", context_.config.content.width - 28, 52, "", "刪除",
                 [this] { askToDeleteDay(); });
}

// Appends the row of a meal already in the list. Call it in ascending order without gaps, because
// showMeal finds the row at rows_[meal - 1].
void Calorie1Scene::addMealRow(std::size_t meal) {
    const double s = context_.s();
    const double x = context_.config.content.centreX;
    // At s = 1 the third meal lies at 40 + 66 * 2 = 172.
    const double y = (kFirstRowY + kRowPitch * static_cast<double>(meal - 1)) * s;
    MealRow row;
    // Captures the meal's number instead of a reference, which could dangle when the list grows.
    // The heading is looked up on release, so a renamed meal shows its current name.
    row.row = addDiaryRow(context_, list_, x, y, kRowWidth, kRowHeight, [this, meal] {
        mealMenu(context_, view(), shownMealName(meals()[meal - 1], meal),
                 [this, meal](MealAction action) { act(action, meal); });
    });
    const engine::Group content = list_.content();
    const engine::Color gold = goldColor(context_.state);
    const double left = x - kRowWidth / 2 + kTextInset;
    // The name and note are anchored at their left edge and the calories at their right edge, each
    // inset from its side of the row; showMeal fills in the empty texts.
    row.name = addDiaryText(context_, content, "", left, y, 15, gold, 0);
    row.note = addDiaryText(context_, content, "", left, y + 10 * s, 11, kDiaryNoteColor, 0);
    row.kcal = addDiaryText(context_, content, "", x + kRowWidth / 2 - kTextInset, y, 15, gold, 1);
    rows_.push_back(row);
    // Both calls depend on the push above: showMeal reads the new entry and movePlus counts it.
    showMeal(meal);
    movePlus();
}

// Copies one meal's stored values into its existing row; used for a new row and after each change
// to a meal.
void Calorie1Scene::showMeal(std::size_t meal) {
    const MealEntry& entry = meals()[meal - 1];
    const MealRow& row = rows_[meal - 1];
    const double s = context_.s();
    const double y = row.row.y();
    const std::string note = entry.note.value_or("");
    row.name.setText(shownMealName(entry, meal));
    // Without a note the name sits on the row's middle line; with one it moves up by 8 to make
    // room for the note 10 below the middle.
    row.name.setY(note.empty() ? y : y - 8 * s);
    row.note.setText(note);
    row.note.setY(y + 10 * s);
    row.kcal.setText(entry.kcal + " 大卡");
}

void Calorie1Scene::movePlus() {
    // One pitch below the last row: two rows give 40 + 66 * 2 = 172 at s = 1.
    plus_.setY((kFirstRowY + kRowPitch * static_cast<double>(rows_.size())) * context_.s());
}

void Calorie1Scene::openDialog(DayDialog dialog, std::size_t meal) {
    // A new meal and the day's name come with meal 0, which has no entry, so an empty one stands
    // in for it.
    const MealEntry entry = meal >= 1 && meal <= meals().size() ? meals()[meal - 1] : MealEntry{};
    const DayDialogText text = dayDialogText(dialog, entry, meal, dayName());
    EntryDialogOptions options;
    options.title = text.title;
    options.prompt = text.prompt;
    options.inputType = text.numeric ? engine::InputType::decimal : engine::InputType::text;
    options.onSubmit = [this, dialog, meal](const std::string& typed) { return submit(dialog, meal, typed); };
    entryDialog(context_, view(), std::move(options));
}

// Checks the text, stores it and updates the screen in that order. Refused text returns false
// without an alert; a failed save shows the alert and returns false too.
bool Calorie1Scene::submit(DayDialog dialog, std::size_t meal, const std::string& text) {
    if (!dayDialogAccepts(dialog, text))
        return false;
    AppState& state = context_.state;
    bool saved = false;
    switch (dialog) {
    case DayDialog::newMeal:
        saved = addMeal(context_.tables, state.calorieRecord, day_, text);
        // The stored meal is the last in the list, so the list's new size is its number.
        if (saved)
            addMealRow(meals().size());
        break;
    case DayDialog::kcal:
    case DayDialog::mealName:
    case DayDialog::note: {
        const MealField field = dialog == DayDialog::kcal       ? MealField::kcal
                                : dialog == DayDialog::mealName ? MealField::name
                                                                : MealField::note;
        saved = changeMeal(context_.tables, state.calorieRecord, day_, meal, field, text);
        // Position and count are unchanged, so redrawing this one row is enough.
        if (saved)
            showMeal(meal);
        break;
    }
    case DayDialog::dayName:
        saved = renameDay(context_.tables, state.calorieDataName, day_, text);
        if (saved) {
            context_.runtime.native().clearKeyboardFocus();
            // The title and the rename icon placed beside it both depend on the name, so the scene
            // is built again.
            reloadScene(context_, kSceneName);
        }
        break;
    }
    if (!saved)
        alert2(context_, kNotSaved);
    return saved;
}

void Calorie1Scene::act(MealAction action, std::size_t meal) {
    switch (action) {
    case MealAction::kcal:
        return openDialog(DayDialog::kcal, meal);
    case MealAction::name:
        return openDialog(DayDialog::mealName, meal);
    case MealAction::note:
        return openDialog(DayDialog::note, meal);
    case MealAction::remove:
        return askToDeleteMeal(meal);
    }
}

void Calorie1Scene::askToDeleteMeal(std::size_t meal) {
    // Wrapped in the view's lifetime, so an answer that arrives after the view is gone does not
    // run on a dead scene.
    context_.runtime.alerts().show(
        "提示", "是否刪除此餐點?", {"NO", "YES"},
        view().lifetime().wrap([this, meal](const engine::AlertEvent& answer) {
            // Buttons count from 1, so 2 is "YES"; any other answer changes nothing.
            if (answer.index != 2)
                return;
            // Deleting moves the later meals down by one, while their rows' callbacks still hold
            // the old numbers. The reload renumbers them all.
            if (deleteMeal(context_.tables, context_.state.calorieRecord, day_, meal))
                reloadScene(context_, kSceneName);
            else
                alert2(context_, kNotSaved);
        }));
}

void Calorie1Scene::askToDeleteDay() {
    context_.runtime.alerts().show(
        dayName(), "是否刪除此紀錄?", {"NO", "YES"},
        view().lifetime().wrap([this](const engine::AlertEvent& answer) {
            if (answer.index != 2)
                return;
            AppState& state = context_.state;
            // Leaves instead of reloading, because day_ would now point at the day that followed,
            // or past the end of the list.
            if (deleteDay(context_.tables, state.calorieDataName, state.calorieRecord, day_))
                goBack();
            else
                alert2(context_, kNotSaved);
        }));
}

} // namespace

std::unique_ptr<engine::Scene> makeCalorie1(AppContext& context) {
    return std::make_unique<Calorie1Scene>(context);
}

} // namespace app
