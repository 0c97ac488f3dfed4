/*
 * Gives each kind of diary dialog its wording and its input check, both chosen by the same enum
 * value, so a new kind needs a case in both switches.
 */
#include "app/calorie1/mealDialogs.h"

#include "app/calorie/DiaryNumbers.h"

namespace app {

namespace {

constexpr std::string_view kKcalPrompt = "請輸入熱量 (大卡)";

} // namespace

DayDialogText dayDialogText(DayDialog dialog, const MealEntry& meal, std::size_t position,
                            std::string_view dayName) {
    switch (dialog) {
    case DayDialog::newMeal:
        return {"提示", std::string(kKcalPrompt), true};
    case DayDialog::kcal:
        // A meal shown as "A" with kcal "350" gets the title "A (350大卡)".
        return {shownMealName(meal, position) + " (" + meal.kcal + "大卡)", std::string(kKcalPrompt), true};
    case DayDialog::mealName:
        // The third member is left out here and below, so numeric keeps its default of false.
        return {shownMealName(meal, position), "請輸入餐點名稱"};
    case DayDialog::note:
        return {shownMealName(meal, position), "請輸入備註"};
    case DayDialog::dayName:
        return {std::string(dayName), "請輸入名稱"};
    }
    // Reached only by a value that is none of the enumerators; the result is then empty texts.
    return {};
}

bool dayDialogAccepts(DayDialog dialog, std::string_view text) {
    switch (dialog) {
    case DayDialog::newMeal:
    case DayDialog::kcal:
        return acceptsKcal(text);
    case DayDialog::mealName:
    case DayDialog::note:
        return acceptsMealText(text);
    case DayDialog::dayName:
        return acceptsDayName(text);
    }
    return false;
}

} // namespace app
