#pragma once

#include "Records.h"
#include "app/StoredKeys.h"
#include "app/startup/view/registerScenes.h"
#include "support/AppRig.h"

#include <string>
#include <vector>

namespace quiz {

// The app's scenes on the test host with the app's pictures, a fresh documents folder, the light
// theme.
struct QuizRig : AppRig {
    QuizRig() : AppRig(Pictures::app) {
        useTitleBar();
        useStartColour();
        state.select0 = "國文";
        state.select1 = "單選題";
        state.select2 = std::string("113年 ");
        state.editionRecord.input_appTitle = "Veltrano";
        app::registerScenes(context);
        keys.writeKey(app::keys::kSettingRandomAnswer, 1); // options in letter order unless a test says
    }

    // Enters the quiz from the paper list, as a row tap does.
    void startQuiz(app::QuestionList list, bool continueMode = false) {
        state.quizArray = std::move(list);
        state.continueQuizMode = continueMode;
        enter();
    }
    void enter() {
        // The paper list starts every visit afresh; the hand-over is made after it is drawn.
        auto quizArray = state.quizArray;
        auto select2 = state.select2;
        auto continueQuizMode = state.continueQuizMode;
        go("level1");
        state.quizArray = quizArray;
        state.select2 = select2;
        state.continueQuizMode = continueQuizMode;
        go("quiz");
    }

    bool shows(std::string_view text) const {
        auto found = driver.topmostVisibleText(text);
        return found.has_value();
    }
    // The counter "position/count".
    std::string counter() const {
        for (const auto& text : driver.visibleTexts()) {
            if (text.find('/') != std::string::npos &&
                text.find_first_not_of("0123456789/") == std::string::npos) {
                return text;
            }
        }
        return "";
    }

    // Drawn pictures of this file, with their content boxes.
    std::vector<testhost::FoundObject> images(std::string_view file) {
        std::vector<testhost::FoundObject> found;
        collectImages(engine.runtime.display().sceneLayer(), file, found);
        return found;
    }

  private:
    void collectImages(const engine::DisplayObject& object, std::string_view file,
                       std::vector<testhost::FoundObject>& found) const {
        if (object.kind() == engine::Kind::image && object.state().file == file) {
            found.push_back(driver.describe(object));
        }
        if (object.kind() == engine::Kind::group) {
            engine::Group group(object.node());
            for (std::size_t i = 0; i < group.numChildren(); ++i) {
                collectImages(group.child(i), file, found);
            }
        }
    }
};

// The app launched on its shipped banks and pictures, from a first run into a paper's quiz, the
// way a user gets there: the subject in the picker, the bank, the paper's row.
struct ShippedQuizRig : AppRig {
    ShippedQuizRig() : AppRig(Pictures::app) {}

    // False when a step finds nothing to tap.
    bool openPaper(std::string_view subject, std::string_view bank, std::string_view paper) {
        launch();
        for (std::string_view step : {subject, bank, paper}) {
            if (!driver.tap(step)) {
                return false;
            }
            driver.advance(500);
            driver.runUntilIdle();
        }
        return driver.currentScene() == "quiz";
    }
    // Slides the question up, as a finger does, and lets it settle.
    void scrollUp(double by) {
        driver.drag(160, 420, 160, 420 - by, 400);
        driver.advance(2000);
    }
};

// A paper of n questions "q1".."qn" with options A to D, answer A.
inline app::QuestionList paper(int n) {
    app::QuestionList list;
    for (int i = 1; i <= n; ++i) {
        auto question = std::make_shared<app::QuestionRecord>();
        question->N = "q" + std::to_string(i);
        question->Q = "題目" + std::to_string(i);
        question->A = "甲" + std::to_string(i);
        question->B = "乙" + std::to_string(i);
        question->C = "丙" + std::to_string(i);
        question->D = "丁" + std::to_string(i);
        question->R = "A";
        list.push_back(question);
    }
    return list;
}

} // namespace quiz
