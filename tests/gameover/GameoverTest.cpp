/*
 * Plays the results scene against a prepared app state and checks what it shows, stores, sends and
 * leads to. A test fills the state as a finished quiz would, enters "gameover" through the rig,
 * then reads the screen, the state, the saved tables or the scripted HTTP client. The state must
 * be complete before the scene is entered, since the score, history entry and star change are
 * worked out on entry. Time moves only when the tests advance it, which makes the star count's
 * steps and the limit on usage requests exact.
 */
#include "ResultsRig.h"
#include "app/lib/scoreHistory.h"
#include "support/FullDisk.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using results::ResultsRig;

// Ids run from 1, so index 4 holds q5.
app::QuestionList questions(int count, const std::string& prefix = "q") {
    app::QuestionList list;
    for (int i = 1; i <= count; ++i) {
        auto question = std::make_shared<app::QuestionRecord>();
        question->N = prefix + std::to_string(i);
        list.push_back(question);
    }
    return list;
}

// A finished quiz of 20 questions: 17 right, 3 wrong, begun 65 s before the results.
void finishQuiz(ResultsRig& rig) {
    rig.state.quizArray = questions(20);
    rig.state.rightNum = 17;
    rig.state.wrongNum = 3;
    // The order 5, 10, 3 differs from the paper's order, so the review test can tell answer order
    // from list order.
    rig.state.wrongQuizArray = {rig.state.quizArray[4], rig.state.quizArray[9], rig.state.quizArray[2]};
    rig.state.quizStartTime = 100;
    // The start time is in seconds and the advance in milliseconds: 165 - 100 = 65 s, shown as
    // 1:05.
    rig.driver.advance(165'000);
}

TEST(Gameover, ShowsTimeScorePraiseAndRecordsTheQuiz) {
    ResultsRig rig;
    finishQuiz(rig);
    rig.engine.clock.setEpochSeconds(1778144580); // 2026-05-07 09:03 UTC
    rig.go("gameover");

    // 17 right of 20 answers is the 85 shown here.
    for (auto text :
         {"113年 選擇題", "測驗時間  1:05", "85", "不錯喔！", "17", "3", "返 回", "錯誤複習", "再次測驗"})
        EXPECT_TRUE(rig.shows(text)) << text;
    const auto history = app::readHistory(rig.tables, "國文_選擇題");
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].n, "113年");
    EXPECT_EQ(history[0].r, 17);
    EXPECT_EQ(history[0].w, 3);
    EXPECT_EQ(history[0].t, "2026-05-07 09:03");
    EXPECT_EQ(rig.state.previousPage, "level1");
}

// The score is shown either way; when it could not join the history, the scene says so.
TEST(Gameover, SaysWhenTheScoreCouldNotBeKeptInTheHistory) {
    const struct {
        bool full;
        int right;
        int wrong;
        // The second case has no answers, so there is no entry to store and nothing to report even
        // on a full disk.
        bool told;
    } cases[] = {{true, 17, 3, true}, {true, 0, 0, false}, {false, 17, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.full ? "full" : "room") + " " + std::to_string(c.right + c.wrong));
        ResultsRig rig;
        // An entry from before shows that a failed write keeps the old history, and that a
        // successful one adds to it and makes two.
        app::HistoryEntry earlier{"112年", 1, 2, "2026-05-01 10:00"};
        ASSERT_TRUE(app::appendHistory(rig.tables, "國文_選擇題", earlier));
        const auto before = rig.documents.read("statistics.json");
        rig.state.quizArray = questions(20);
        rig.state.rightNum = c.right;
        rig.state.wrongNum = c.wrong;
        {
            // The full disk exists only in the cases that ask for it and ends with this block,
            // before the checks read the files.
            std::optional<FullDisk> full;
            if (c.full)
                full.emplace();
            rig.go("gameover");
        }
        EXPECT_TRUE(rig.shows(c.right ? "85" : "0"));
        EXPECT_EQ(rig.printed("toast: 本次成績無法存入成績統計"), c.told);
        if (c.full)
            EXPECT_EQ(rig.documents.read("statistics.json"), before);
        else
            EXPECT_EQ(app::readHistory(rig.tables, "國文_選擇題").size(), 2u);
    }
}

TEST(Gameover, EndsTheResumableQuizEvenWithoutAnswers) {
    ResultsRig rig;
    // All five files exist beforehand, so a file missing afterwards was removed by the scene and
    // not simply never written.
    for (auto name : {"continueQuiz.json", "continueQuizArray.json", "continueQuizSequence.json",
                      "repliedOptions.json", "wrongQuizArray.json"})
        rig.tables.writeTableFile({{"saved", true}}, name);
    rig.state.continueQuizMode = true;
    rig.state.quizArray = questions(5);
    rig.go("gameover");

    EXPECT_FALSE(rig.state.continueQuizMode);
    for (auto name :
         {"continueQuiz.json", "continueQuizSequence.json", "repliedOptions.json", "wrongQuizArray.json"})
        EXPECT_EQ(rig.tables.readTableFile(name), std::nullopt) << name;
    EXPECT_TRUE(rig.tables.readTableFile("continueQuizArray.json")) << "left for the next resume";
    EXPECT_TRUE(rig.shows("0"));
    EXPECT_TRUE(rig.shows("繼續加油！"));
    EXPECT_FALSE(rig.documents.exists("statistics.json")) << "no answer, no history entry";
}

TEST(Gameover, AllQuestionsLabelPutsTheBankFirst) {
    const struct {
        std::string label;
        std::string title;
    } cases[] = {{"所有試題", "選擇題 所有試題"}, {"隨機試題", "隨機試題 選擇題"}};
    for (const auto& c : cases) {
        ResultsRig rig;
        rig.state.select2 = c.label;
        rig.go("gameover");
        EXPECT_TRUE(rig.shows(c.title)) << c.label;
    }
}

TEST(Gameover, ReviewPlaysExactlyTheWrongAnswersInAnswerOrder) {
    ResultsRig rig;
    finishQuiz(rig);
    // Copied before the scene is entered, so the comparison does not depend on what the scenes do
    // to the state.
    const auto wrong = rig.state.wrongQuizArray;
    rig.go("gameover");

    ASSERT_TRUE(rig.driver.tap("錯誤複習"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "quiz");
    EXPECT_EQ(rig.state.quizArray, wrong);
    EXPECT_FALSE(rig.state.continueQuizMode);
}

TEST(Gameover, RetryKeepsTheListAndBackGoesToThePaperList) {
    ResultsRig rig;
    finishQuiz(rig);
    const auto quiz = rig.state.quizArray;
    rig.go("gameover");
    ASSERT_TRUE(rig.driver.tap("再次測驗"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "quiz");
    EXPECT_EQ(rig.state.quizArray, quiz);

    // Entered a second time because the retry has already left for the quiz.
    rig.go("gameover");
    ASSERT_TRUE(rig.driver.tap("返 回"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "level1");
}

TEST(Gameover, ReviewIsDimmedAndDoesNothingWithoutWrongAnswers) {
    ResultsRig rig;
    rig.state.quizArray = questions(4);
    rig.state.rightNum = 4;
    rig.go("gameover");
    EXPECT_TRUE(rig.shows("太棒了！"));

    const auto label = rig.driver.topmostVisibleText("錯誤複習");
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->alpha, 0.4, 1e-9);
    // The result of the tap is ignored; what counts is that neither the scene nor the quiz list
    // changes.
    rig.driver.tap("錯誤複習");
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "gameover");
    EXPECT_EQ(rig.state.quizArray.size(), 4u);
}

// Stars: 20 of 100 before a quiz that lost 3.
void loseThreeStars(ResultsRig& rig) {
    finishQuiz(rig);
    // addStar is the signed change: 20 - 3 gives the 17 that the count ends on.
    rig.state.addStar = -3;
    rig.state.gameoverStarCount.chosen = 20;
    rig.state.gameoverStarCountAll.chosen = 100;
}

TEST(Gameover, StarCountStepsDownAfterASecondOneStepPer100Ms) {
    ResultsRig rig;
    loseThreeStars(rig);
    rig.go("gameover");

    // The state takes the new count on entry, while the text still shows 20 and steps down later.
    EXPECT_EQ(rig.state.gameoverStarCount.chosen, 17) << "a retry starts from the new count";
    const auto sign = rig.driver.topmostVisibleText("-");
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->fill, engine::Color::bytes(245, 99, 113));
    EXPECT_TRUE(rig.shows("3"));

    // The advances add up to 999, 1100, 1200, 1300 and 2300 ms after entry: still 20 just before
    // the second is over, then one less at each stop, and no step past 17.
    const struct {
        double advance;
        std::string count;
    } steps[] = {{999, "20/100"}, {101, "19/100"}, {100, "18/100"}, {100, "17/100"}, {1000, "17/100"}};
    for (const auto& step : steps) {
        rig.driver.advance(step.advance);
        EXPECT_TRUE(rig.shows(step.count)) << rig.engine.clock.millisSinceLaunch();
    }
}

TEST(Gameover, CountUpStopsWhenTheSceneGoes) {
    // 500 ms leaves during the first second, before any step, and 1150 ms leaves between the first
    // step and the second, so both a waiting and a running count must stop.
    for (const double leaveAfter : {500.0, 1150.0}) {
        SCOPED_TRACE(leaveAfter);
        ResultsRig rig;
        loseThreeStars(rig);
        rig.go("gameover");
        rig.driver.advance(leaveAfter);
        const std::string shown = leaveAfter < 1000 ? "20/100" : "19/100";
        ASSERT_EQ(rig.driver.findText(shown).size(), 1u);

        ASSERT_TRUE(rig.driver.tap("返 回"));
        // Long enough for the whole count to have run to 17 had it not been stopped.
        rig.driver.advance(3000);
        // The stand-in paper list leaves the results view in place: its count stays put.
        EXPECT_EQ(rig.driver.findText(shown).size(), 1u);
        EXPECT_TRUE(rig.driver.findText("17/100").empty());
        EXPECT_EQ(rig.state.gameoverStarCount.chosen, 17);
    }
}

TEST(Gameover, StarGainShowsPlusAndAZeroMaximumDrawsAnEmptyBar) {
    ResultsRig rig;
    finishQuiz(rig);
    rig.state.addStar = 2;
    rig.state.gameoverStarCount.chosen = 0;
    rig.state.gameoverStarCountAll.chosen = 0;
    rig.go("gameover");
    const auto sign = rig.driver.topmostVisibleText("+");
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->fill, engine::Color::bytes(245, 204, 99));
    // 1200 ms is time for both steps from 0 to 2, and the maximum of 0 is shown as it is.
    rig.driver.advance(1200);
    EXPECT_TRUE(rig.shows("2/0"));
}

// Sets up the edition whose results scene sends a usage request, with a scripted reply for the one
// address expected.
struct HalvorinRig : ResultsRig {
    static constexpr const char* kUrl = "https://bank.veltrano.app/apps/quiz/Halvorin/count.php?key=CH1";

    HalvorinRig() {
        state.editionRecord.input_appTitle = "Halvorin";
        app::BankEntry other;
        other.B = "英文";
        other.P = "EN1";
        app::BankEntry noCode;
        noCode.B = "國文";
        app::BankEntry first;
        first.B = "國文";
        first.P = "CH1";
        app::BankEntry second = first;
        second.P = "CH2";
        // The order matters: a bank of another subject and one without a code come before CH1, so
        // the scene must skip both, and it must stop before CH2.
        state.editionRecord.input_level0ccc = {other, noCode, first, second};
        engine::ScriptedHttpClient::Reply reply;
        reply.body = "counted";
        http.setReply(kUrl, reply);
    }

    // Going on to the quiz leaves the results, so the next call enters them afresh; the short
    // advance gives the reply time to arrive.
    void endQuiz() {
        go("gameover");
        go("quiz");
        driver.advance(10);
    }
};

TEST(Gameover, HalvorinCountsUseAtMostEvery600Seconds) {
    HalvorinRig rig;
    rig.engine.clock.setEpochSeconds(1'800'000'000);
    rig.endQuiz();
    ASSERT_EQ(rig.http.requests().size(), 1u);
    EXPECT_EQ(rig.http.requests()[0].url, HalvorinRig::kUrl) << "the subject's first bank with a code";
    EXPECT_EQ(rig.keys.readKey("oldSTime"), "1800000000");
    EXPECT_EQ(rig.engine.lines.back(), "RESPONSE: counted");

    // Exactly 600 s is still too soon. The refused attempt must not move the stored time either,
    // or the next one, a second later, would be refused as well.
    rig.engine.clock.setEpochSeconds(1'800'000'600);
    rig.endQuiz();
    EXPECT_EQ(rig.http.requests().size(), 1u) << "not past 600 s yet";

    rig.engine.clock.setEpochSeconds(1'800'000'601);
    rig.endQuiz();
    EXPECT_EQ(rig.http.requests().size(), 2u);
}

TEST(Gameover, HalvorinFailureIsPrintedAndNotRetriedWithin600Seconds) {
    HalvorinRig rig;
    engine::ScriptedHttpClient::Reply failure;
    // Replaces the reply that the rig has set for the same address.
    failure.isError = true;
    failure.status = 0;
    failure.body = "timed out";
    rig.http.setReply(HalvorinRig::kUrl, failure);
    rig.engine.clock.setEpochSeconds(1'800'000'000);
    rig.endQuiz();
    EXPECT_EQ(rig.engine.lines.back(), "Network error: timed out");
    // The limit counts from the attempt and not from a success, so 300 s after the failure nothing
    // is sent.
    rig.engine.clock.setEpochSeconds(1'800'000'300);
    rig.endQuiz();
    EXPECT_EQ(rig.http.requests().size(), 1u);
}

TEST(Gameover, OtherEditionsSendNothing) {
    ResultsRig rig;
    rig.state.editionRecord.input_appTitle = "Veltrano";
    rig.go("gameover");
    // The same wait as in endQuiz(), so a request would have had its chance to appear.
    rig.driver.advance(10);
    EXPECT_TRUE(rig.http.requests().empty());
}

} // namespace
