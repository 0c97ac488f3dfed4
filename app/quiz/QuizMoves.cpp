/*
 * Works out the quiz's moves: where a jump lands, whether the view scrolls to its top, which font
 * size comes next and what a swipe means. Positions count from 1, while the list counts from 0.
 * The step a jump returns serves as k in scrollsToTop, where it finds the question the reader came
 * from.
 */
#include "app/quiz/QuizMoves.h"

#include <algorithm>

namespace app {

namespace {

constexpr int kJump = 20;
constexpr double kDefaultFontSize = 16.5;
constexpr double kFontStep = 0.8;
// Sizes from which the smaller and larger buttons still take a step.
constexpr double kSmallestFontSize = 8;
constexpr double kLargestFontSize = 25;
constexpr double kSwipeDistance = 40;
constexpr double kSwipeDrift = 20;
constexpr double kSwipeTimeMs = 500;
constexpr double kAndroidEdgeLeft = 20;
constexpr double kAndroidEdgeRight = 300;

// The position must exist, as nothing is checked here; callers test it with exists first.
const QuestionRecord::Text* passageAt(const QuestionList& list, int position) {
    return &list[static_cast<std::size_t>(position - 1)]->QQ;
}

bool exists(const QuestionList& list, int position) {
    return position >= 1 && position <= static_cast<int>(list.size());
}

bool absentOrEmpty(const QuestionRecord::Text& passage) {
    return !passage || passage->empty();
}

} // namespace

Move forward20(int position, int count) {
    // Of 100 questions, position 79 moves to 99, while 80 goes to the end and returns the count as
    // its step.
    if (position + kJump < count) {
        return {position + kJump, kJump};
    }
    return {count, count};
}

Move back20(int position, int /*count*/) {
    if (position - kJump > 1) {
        return {position - kJump, -kJump};
    }
    return {1, 1};
}

bool scrollsToTop(const QuestionList& list, int p, std::optional<int> k) {
    const int n = static_cast<int>(list.size());
    if (!exists(list, p)) {
        return true;
    }
    const auto& here = *passageAt(list, p);
    // A passage that is present but empty scrolls at once; an absent one goes on to the
    // comparisons below.
    if (here && here->empty()) {
        return true;
    }
    // The question at p - k is the one just left. The neighbour on the other side must exist too,
    // so a jump to the last question, whose step is the count, skips this test and relies on the
    // one for p == n.
    if (k && p != 1 && exists(list, p + *k) && exists(list, p - *k)) {
        const auto& before = *passageAt(list, p - *k);
        // Two absent passages compare equal, so they need their own test: questions without a
        // passage share none.
        if (here != before || (!here && !before)) {
            return true;
        }
    }
    // A jump back to the start gives step 1, which says nothing about where the reader was.
    // Question 1 is therefore compared with question 2, whatever k is.
    if (p == 1 && exists(list, 2) && (absentOrEmpty(here) || here != *passageAt(list, 2))) {
        return true;
    }
    if (p == n && exists(list, n - 1) && (absentOrEmpty(here) || here != *passageAt(list, n - 1))) {
        return true;
    }
    return false;
}

double quizLabelSizeFrom(std::optional<double> stored) {
    if (!stored || *stored == 0)
        return kDefaultFontSize;
    // A damaged key is held to the sizes the two buttons can reach.
    return std::clamp(*stored, kSmallestFontSize - kFontStep, kLargestFontSize + kFontStep);
}

double smallerFontSize(double size) {
    return size > kSmallestFontSize ? size - kFontStep : size;
}

double largerFontSize(double size) {
    return size < kLargestFontSize ? size + kFontStep : size;
}

Swipe judgeSwipe(const SwipeInput& input) {
    double dx = input.dx;
    if (input.android && (input.xStart < kAndroidEdgeLeft || input.xStart > kAndroidEdgeRight)) {
        dx = 0;
    }
    // The limits are exclusive: a drift of 20 or a time of 500 ms is already no swipe, and neither
    // is a distance of exactly 40.
    if (input.dy >= kSwipeDrift || input.elapsedMs >= kSwipeTimeMs) {
        return Swipe::none;
    }
    if (dx < -kSwipeDistance) {
        return Swipe::next;
    }
    if (dx > kSwipeDistance) {
        return Swipe::previous;
    }
    return Swipe::none;
}

} // namespace app
