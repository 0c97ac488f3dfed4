/*
 * Holds the diary's number rules: the stored settings and their limits, the sum of a day, its
 * distance from the target, and which typed texts are accepted.
 */
#include "app/calorie/DiaryNumbers.h"

#include "app/StoredKeys.h"

#include <algorithm>

namespace app {

namespace {

constexpr double kDefaultDailyKcal = 2000;
constexpr double kDefaultShowDataNum = 7;
// These limits count bytes and are exclusive. 31 allows 30 bytes, which is ten Chinese characters
// in UTF-8.
constexpr std::size_t kNumberBytes = 10;
constexpr std::size_t kKcalBytes = 10;
constexpr std::size_t kTextBytes = 31;

} // namespace

std::string diaryNumberText(double value) {
    return engine::KeyStore::textFromNumber(value);
}

double daySum(const DayMeals& meals) {
    double sum = 0;
    for (const MealEntry& meal : meals)
        sum += engine::KeyStore::numberFromKeyText(meal.kcal).value_or(0);
    return sum;
}

// The sign is part of the text: target 2000 and sum 2300 give -300, shown as "+ " and 300. Equal
// values return a default Difference.
Difference differenceText(double target, double sum) {
    const double difference = target - sum;
    if (difference < 0)
        return {"+ " + diaryNumberText(-difference), DifferenceKind::over};
    if (difference > 0)
        return {"- " + diaryNumberText(difference), DifferenceKind::under};
    return {};
}

double readDailyKcal(const engine::KeyStore& keys) {
    return keys.readNumberOr(keys::kDailyKcal, kDefaultDailyKcal);
}

double readShowDataNum(const engine::KeyStore& keys) {
    return keys.readNumberOr(keys::kShowDataNum, kDefaultShowDataNum);
}

std::optional<double> acceptedNumber(std::string_view text) {
    if (text.empty() || text.size() >= kNumberBytes)
        return std::nullopt;
    return engine::KeyStore::numberFromText(text);
}

double clampDailyKcal(double value) {
    return std::clamp(value, 0.0, 10000.0);
}

double clampShowDataNum(double value) {
    return std::clamp(value, 3.0, 100.0);
}

std::string dayNameOf(const engine::LocalDateTime& date) {
    return std::to_string(date.month) + "/" + std::to_string(date.day);
}

bool acceptsKcal(std::string_view text) {
    return !text.empty() && text.size() < kKcalBytes;
}

// Unlike a day name, this text may be empty.
bool acceptsMealText(std::string_view text) {
    return text.size() < kTextBytes;
}

bool acceptsDayName(std::string_view text) {
    return !text.empty() && text.size() < kTextBytes;
}

} // namespace app
