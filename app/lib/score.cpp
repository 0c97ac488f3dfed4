/*
 * Works out the figures and texts for a quiz result.
 */
#include "app/lib/score.h"

namespace app {

// 2 right and 1 wrong give (200 + 2) / 3 = 67. The sum is taken in long long, so large counts
// don't overflow.
int quizScore(int right, int wrong) {
    const long long answered = static_cast<long long>(right) + wrong;
    if (answered <= 0 || right <= 0)
        return 0;
    // Rounded up in whole numbers, so no float sits just below a whole percentage.
    const long long score = (100LL * right + answered - 1) / answered;
    return wrong > 0 && score >= 100 ? 99 : static_cast<int>(score);
}

std::string_view praiseOf(int score) {
    if (score == 100)
        return "太棒了！";
    if (score >= 85)
        return "不錯喔！";
    return "繼續加油！";
}

// 65 seconds read as 1:05; the added zero keeps two digits.
std::string elapsedTimeText(long long seconds) {
    const long long minutes = seconds / 60;
    const long long rest = seconds % 60;
    return "測驗時間  " + std::to_string(minutes) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

double barPercent(double part, double whole) {
    return whole > 0 ? part * 100 / whole : 0;
}

} // namespace app
