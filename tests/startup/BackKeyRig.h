#pragma once

#include "app/StoredKeys.h"
#include "quiz/QuizRig.h"
#include "startup/StartupRig.h"

#include <algorithm>
#include <string>
#include <string_view>

// The launched app on a phone (Android unless set before launch) with 英文 as the chosen subject.
struct BackKeyRig : StartupRig {
    BackKeyRig() { keys.writeKey(app::keys::kSelect0, "英文"); }

    // The home scene's bank tap, then a quiz of n questions as the paper list starts one. The bank
    // is English, so a question's text shows as words, each ending in its blank.
    void enterQuiz(int n) {
        driver.tap("詞彙題");
        driver.runUntilIdle();
        state.select222 = 0;
        state.select2 = std::string("113年 ");
        state.quizArray = quiz::paper(n);
        go("quiz");
    }
    bool back() { return driver.pressKey("back"); }

    int timesDrawn(std::string_view text) const {
        auto found = driver.findText(text);
        return static_cast<int>(std::ranges::count_if(found, [](const auto& one) { return one.visible; }));
    }
    bool shows(std::string_view text) const { return timesDrawn(text) > 0; }
};
