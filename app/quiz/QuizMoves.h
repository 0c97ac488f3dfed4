#pragma once

#include "app/records/QuestionRecord.h"

#include <optional>

namespace app {

// Where a move lands and the step drawQuestion is told.
struct Move {
    int position = 1;
    int move = 0;
};

// Forward 20: the last question (move = the count) when position + 20 is not below the count.
Move forward20(int position, int count);
// Back 20: the first question (move 1) when position − 20 is not above 1.
Move back20(int position, int count);

// Whether drawing position p after move k scrolls the question view to its top. Questions of one
// passage keep the reader's place.
bool scrollsToTop(const QuestionList& list, int p, std::optional<int> k);

// The question font size: "0" (never set) or no number is 16.5; held within what the buttons reach.
double quizLabelSizeFrom(std::optional<double> stored);
double smallerFontSize(double size); // − 0.8 while above 8
double largerFontSize(double size);  // + 0.8 while below 25

enum class Swipe { none, next, previous };

struct SwipeInput {
    double dx = 0; // signed horizontal distance from the touch's start
    double dy = 0; // absolute vertical distance
    double elapsedMs = 0;
    double xStart = 0;
    bool android = false;
};

// A quick horizontal stroke: left for the next question, right for the previous one. On Android a
// touch from the screen's edges counts no horizontal distance (those are the system's gestures).
Swipe judgeSwipe(const SwipeInput& input);

} // namespace app
