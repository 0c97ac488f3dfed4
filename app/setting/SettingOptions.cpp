/*
 * Turns raw stored numbers into option values that are valid to use, falling back to a default
 * when a key is unset or out of range. The plain readers leave the store unchanged, while the
 * repaired variants also write the default back. The wheel functions supply the labels and the
 * starting position for choosing such values.
 */
#include "app/setting/SettingOptions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app::setting {

namespace {

constexpr int kFirstYearChoice = 3;
constexpr int kLastYearChoice = 10;
constexpr int kCountStep = 10;
constexpr int kCountChoices = 10;

// The count stored, when it is a number of at least 1 question.
std::optional<double> storedQuizCount(const engine::KeyStore& keys) {
    auto count = keys.readNumber(keys::kSettingQuizNumber);
    if (count && *count >= 1)
        return count;
    return std::nullopt;
}

// Caps before converting, because casting a double too large for the target type is undefined.
// Fractions are dropped: 12.7 gives 12.
std::size_t wholeCount(double count) {
    if (count >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<std::size_t>(std::floor(count));
}

} // namespace

bool isOn(const engine::KeyStore& keys, const TickOption& option) {
    auto value = keys.readNumber(option.key);
    // The fallback 0 means different things per option: with off = 1, as for the question order,
    // an unset key reads as on; with off = 0, as for the dark theme, it reads as off.
    if (!value || (*value != option.on && *value != option.off))
        value = 0;
    return *value != option.off;
}

void setOn(const engine::KeyStore& keys, const TickOption& option, bool on) {
    keys.writeKey(option.key, on ? option.on : option.off);
}

int autoNextMode(const engine::KeyStore& keys) {
    auto mode = keys.readNumber(keys::kAutoNextQuestionType);
    // An unset key compares unequal to both modes and falls through to 0.
    if (mode == kAutoNextAlways || mode == kAutoNextWhenRight)
        return static_cast<int>(*mode);
    return 0;
}

void setAutoNextMode(const engine::KeyStore& keys, int mode) {
    keys.writeKey(keys::kAutoNextQuestionType, mode);
}

int repairedAutoNextMode(const engine::KeyStore& keys) {
    int mode = autoNextMode(keys);
    if (mode == 0) {
        mode = kAutoNextAlways;
        setAutoNextMode(keys, mode);
    }
    return mode;
}

std::size_t quizCount(const engine::KeyStore& keys) {
    return wholeCount(storedQuizCount(keys).value_or(kDefaultQuizCount));
}

std::size_t repairedQuizCount(const engine::KeyStore& keys) {
    // A usable count is returned whole but stays stored as it was, fraction included.
    if (auto count = storedQuizCount(keys))
        return wholeCount(*count);
    keys.writeKey(keys::kSettingQuizNumber, kDefaultQuizCount);
    return wholeCount(kDefaultQuizCount);
}

std::vector<std::string> yearWheelLabels() {
    std::vector<std::string> labels;
    for (int years = kFirstYearChoice; years <= kLastYearChoice; ++years)
        labels.push_back(std::to_string(years));
    return labels;
}

std::vector<std::string> countWheelLabels() {
    std::vector<std::string> labels;
    for (int i = 1; i <= kCountChoices; ++i)
        labels.push_back(std::to_string(i * kCountStep));
    return labels;
}

// A count of 30 gives position 3. One of 85 is not on the wheel and falls back to 80, position 8.
int countWheelStart(std::size_t count) {
    const auto labels = countWheelLabels();
    auto at = std::find(labels.begin(), labels.end(), std::to_string(count));
    if (at == labels.end())
        at = std::find(labels.begin(), labels.end(), std::to_string(wholeCount(kDefaultQuizCount)));
    return static_cast<int>(at - labels.begin()) + 1;
}

} // namespace app::setting
