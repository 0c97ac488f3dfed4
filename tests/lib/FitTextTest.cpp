/*
 * Checks that the font size drops by 0.5 until the text fits or 20 steps are used: 22 reaches 20,
 * but 40 stops at 30, still too wide.
 */
#include "app/lib/FitText.h"

#include <gtest/gtest.h>

namespace {

TEST(FitText, ShrinksUntilItFitsOrTheStepsRunOut) {
    auto widthAt = [](double size) { return size * 10; }; // ten wide characters
    EXPECT_DOUBLE_EQ(app::shrinkFontSize(17.5, 0.5, 20, [&](double s) { return widthAt(s) > 200; }), 17.5);
    EXPECT_DOUBLE_EQ(app::shrinkFontSize(22, 0.5, 20, [&](double s) { return widthAt(s) > 200; }), 20);
    EXPECT_DOUBLE_EQ(app::shrinkFontSize(40, 0.5, 20, [&](double s) { return widthAt(s) > 200; }), 30);
}

} // namespace
