#pragma once

#include "app/calorie/CalorieDiary.h"
#include "engine/KeyStore.h"
#include "engine/time/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace app {

// A number as the diary shows it: plain decimal, at most 14 significant digits, no trailing zeros.
std::string diaryNumberText(double value);

// The sum of a day's calories; a `kcal` that does not read as a number adds nothing.
double daySum(const DayMeals& meals);

enum class DifferenceKind { over, under, even };

struct Difference {
    std::string text; // "+ 150" over the target, "- 1637.5" under it, empty when even
    DifferenceKind kind = DifferenceKind::even;
};

// How far a sum lies from the target.
Difference differenceText(double target, double sum);

// The daily target, `dailyKcal`: 2000 when never set, 0 or not a number.
double readDailyKcal(const engine::KeyStore& keys);
// How many days the list shows, `showDataNum`: 7 when never set, 0 or not a number.
double readShowDataNum(const engine::KeyStore& keys);

// A typed number the diary's number dialogs accept: not empty, shorter than 10 bytes, and reading
// as a number.
std::optional<double> acceptedNumber(std::string_view text);

// What the settings dialogs store: a target within 0 to 10000, a count within 3 to 100.
double clampDailyKcal(double value);
double clampShowDataNum(double value);

// The name of a day started at this local date: month/day without leading zeros (3/7).
std::string dayNameOf(const engine::LocalDateTime& date);

// What the day dialogs accept, counted in bytes of UTF-8: calories of 1 to 9 bytes; meal names
// and notes of at most 30 (empty allowed); day names of 1 to 30.
bool acceptsKcal(std::string_view text);
bool acceptsMealText(std::string_view text);
bool acceptsDayName(std::string_view text);

} // namespace app
