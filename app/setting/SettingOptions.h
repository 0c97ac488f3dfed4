#pragma once

#include "app/StoredKeys.h"
#include "engine/KeyStore.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The quiz and appearance options: their stored keys, the values the settings write, and the one
// reading of each key that the settings scene and every scene acting on an option share.
namespace app::setting {

// An option switched by a tick: its key and the two values a tick writes.
struct TickOption {
    std::string_view key;
    double on = 1;
    double off = 0;
};

// The dark theme: 0.95 dark, 0 light.
inline constexpr TickOption kDarkMode{keys::kDarkMode, 0.95, 0};
// The two order options hold 0 when on (shuffled) and 1 when off.
inline constexpr TickOption kQuestionOrder{keys::kSettingRandom, 0, 1};
inline constexpr TickOption kYearRange{keys::kSettingSelectRange, 1, 0};
inline constexpr TickOption kHeartWrongAnswers{keys::kAutoSaveWrong, 1, 0};
inline constexpr TickOption kAutoNext{keys::kAutoNextQuestion, 1, 0};
inline constexpr TickOption kOptionOrder{keys::kSettingRandomAnswer, 0, 1};
inline constexpr TickOption kBrowseMode{keys::kSettingShowAnswer, 1, 0};
inline constexpr TickOption kQueryBrowser{keys::kQueryBrowser, 1, 0};

// Whether the option is on. A stored value other than its on and off values (a number the
// settings never write, or no number) counts as never set, "0", so the tick and the scene that
// acts on the option always agree.
bool isOn(const engine::KeyStore& keys, const TickOption& option);
void setOn(const engine::KeyStore& keys, const TickOption& option, bool on);

// The auto-next mode: 1 after every answer, 2 only after a right one (the quiz takes every mode
// but 1 as 2); 0 when never set or holding anything else.
inline constexpr int kAutoNextAlways = 1;
inline constexpr int kAutoNextWhenRight = 2;
int autoNextMode(const engine::KeyStore& keys);
void setAutoNextMode(const engine::KeyStore& keys, int mode);
// The mode as the settings row shows it: a mode never set is written as 1 first.
int repairedAutoNextMode(const engine::KeyStore& keys);

// The number of questions of a random-questions quiz: the stored count, whole, when it is a
// number of at least 1, else 80.
inline constexpr double kDefaultQuizCount = 80;
std::size_t quizCount(const engine::KeyStore& keys);
// The count as the settings row shows it: a count that would read as 80 is written as "80" first.
std::size_t repairedQuizCount(const engine::KeyStore& keys);

// The settings' two wheels: the years offered (opening at the first, whatever is stored) and the
// question counts (opening at the stored count, or at 80 when it is none of them).
std::vector<std::string> yearWheelLabels();
std::vector<std::string> countWheelLabels();
int countWheelStart(std::size_t count); // 1-based

} // namespace app::setting
