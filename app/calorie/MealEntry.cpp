#include "app/calorie/MealEntry.h"

#include "app/records/JsonText.h"

namespace app {

namespace {

// Takes a text field (or a number, as its text) out of the stored meal; a field of another kind
// stays in `extra`.
std::optional<std::string> takeText(engine::Json& fields, const char* key) {
    std::optional<std::string> text = jsonText(fields, key);
    if (text)
        fields.erase(key);
    return text;
}

} // namespace

MealEntry mealFromJson(const engine::Json& value) {
    MealEntry meal;
    if (!value.is_object())
        return meal;
    meal.extra = value;
    meal.kcal = takeText(meal.extra, "kcal").value_or("");
    meal.name = takeText(meal.extra, "name");
    meal.note = takeText(meal.extra, "note");
    return meal;
}

engine::Json mealToJson(const MealEntry& meal) {
    engine::Json value = meal.extra.is_object() ? meal.extra : engine::Json::object();
    value["kcal"] = meal.kcal;
    if (meal.name)
        value["name"] = *meal.name;
    if (meal.note)
        value["note"] = *meal.note;
    return value;
}

std::string shownMealName(const MealEntry& meal, std::size_t position) {
    if (meal.name && !meal.name->empty())
        return *meal.name;
    return "第 " + std::to_string(position) + " 餐";
}

} // namespace app
