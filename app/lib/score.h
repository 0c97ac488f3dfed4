#pragma once

#include <string>
#include <string_view>

namespace app {

// The whole percentage of right answers, rounded up; 0 when nothing was answered. It reaches 100
// only when no answer was wrong, so 100 right and 1 wrong give 99, not a perfect score.
int quizScore(int right, int wrong);

// The word of praise under a score.
std::string_view praiseOf(int score);

// "測驗時間  M:SS" for elapsed whole seconds; minutes run on past 59.
std::string elapsedTimeText(long long seconds);

// part as a percentage of whole, 0 when whole is not above 0 (an empty quiz or a bank without
// stars draws an empty bar rather than dividing by zero).
double barPercent(double part, double whole);

} // namespace app
