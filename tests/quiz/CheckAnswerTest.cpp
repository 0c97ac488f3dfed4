/*
 * Judges answers without a screen: each test builds a question record from JSON text, passes it
 * with a reply and settings to a judging function, and compares the plain values that come back.
 * Most tests run a table of cases, and the trace carries the case name or its values so that a
 * failure can be told apart. Marks are compared as ordered lists, so their sequence is part of the
 * expectation. The last test carries judged results on into counters kept in a key store on disk.
 */
#include "app/quiz/checkAnswer.h"

#include "app/quiz/AnswerCounters.h"
#include "quiz/Records.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using app::AnswerCheck;
using app::CheckSettings;
using app::MarkAt;
using app::Reply;
using app::RowMark;
using app::Verdict;

constexpr auto kRightRow = RowMark::rightRow;
constexpr auto kWrongRow = RowMark::wrongRow;
constexpr auto kRightIcon = RowMark::rightIcon;
constexpr auto kWrongIcon = RowMark::wrongIcon;

// Four options stand behind every question made here, so reply 1 means A and reply 4 means D. R is
// set after parsing, which lets a case use odd answers such as "F", "AAB" or an empty text.
std::shared_ptr<app::QuestionRecord> choice(const char* answer) {
    auto question = record(R"({"N":"c1","Q":"?","A":"a","B":"b","C":"c","D":"d"})");
    question->R = answer;
    return question;
}

// Only `fresh` and `autoSaveWrong` are set. A CheckSettings left at its defaults serves the tests
// below as the opposite case, a question drawn again.
CheckSettings freshAnswer(bool autoSaveWrong = true) {
    CheckSettings settings;
    settings.fresh = true;
    settings.autoSaveWrong = autoSaveWrong;
    return settings;
}

struct ChoiceCase {
    const char* name;
    const char* answer;
    Reply reply;
    Verdict verdict;
    bool hearts;
    // Compared in order. A row mark and an icon on the same option are two separate entries.
    std::vector<MarkAt> marks;
};

// For "ACD" with reply {1, 2} the marks go option by option: 1 is right and gets row and icon, 2
// is wrong and gets row and icon, 3 and 4 were left out and get only the right icon. The hearts
// flag follows a wrong choice, not the wrong verdict: {1, 3} is also judged wrong but hearts
// nothing. With "AAB", option 1 ends up with a wrong icon and, as the last mark, a right icon too.
TEST(CheckReply, MarksAndVerdictsOfChoiceAnswers) {
    const std::vector<ChoiceCase> cases = {
        {"single right", "B", 2, Verdict::right, false, {{2, kRightRow}, {2, kRightIcon}}},
        {"single wrong shows the right one",
         "B",
         4,
         Verdict::wrong,
         true,
         {{4, kWrongRow}, {2, kRightIcon}, {4, kWrongIcon}}},
        {"single answer naming no option", "F", 1, Verdict::wrong, true, {{1, kWrongRow}, {1, kWrongIcon}}},
        {"all right",
         "ACD",
         std::vector<int>{1, 3, 4},
         Verdict::right,
         false,
         {{1, kRightRow}, {1, kRightIcon}, {3, kRightRow}, {3, kRightIcon}, {4, kRightRow}, {4, kRightIcon}}},
        {"a right one left out hearts nothing",
         "ACD",
         std::vector<int>{1, 3},
         Verdict::wrong,
         false,
         {{1, kRightRow}, {1, kRightIcon}, {3, kRightRow}, {3, kRightIcon}, {4, kRightIcon}}},
        {"a wrong one chosen hearts",
         "ACD",
         std::vector<int>{1, 2},
         Verdict::wrong,
         true,
         {{1, kRightRow},
          {1, kRightIcon},
          {2, kWrongRow},
          {2, kWrongIcon},
          {3, kRightIcon},
          {4, kRightIcon}}},
        {"every right one and a wrong one",
         "AC",
         std::vector<int>{1, 2, 3},
         Verdict::wrong,
         true,
         {{1, kRightRow}, {1, kRightIcon}, {2, kWrongRow}, {2, kWrongIcon}, {3, kRightRow}, {3, kRightIcon}}},
        {"a letter twice in R counts as wrong",
         "AAB",
         std::vector<int>{1, 2},
         Verdict::wrong,
         true,
         {{1, kWrongRow}, {1, kWrongIcon}, {2, kRightRow}, {2, kRightIcon}, {1, kRightIcon}}},
        {"empty R: every reply is wrong, no right icon",
         "",
         std::vector<int>{2},
         Verdict::wrong,
         true,
         {{2, kWrongRow}, {2, kWrongIcon}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto question = choice(c.answer);
        // The 4 is the number of options on show; a reply is judged against it as well as against
        // R.
        AnswerCheck check = app::checkReply(*question, 4, c.reply, freshAnswer());
        EXPECT_EQ(check.verdict, c.verdict);
        EXPECT_EQ(check.hearts, c.hearts);
        EXPECT_EQ(check.marks, c.marks);
    }
}

struct CountCase {
    const char* name;
    Reply reply;
    CheckSettings settings;
    // The first two feed the lifetime counters and the next two the counts of the running quiz.
    // Browse mode switches off only the first pair: a right reply there still has rightNum true
    // and starChange 1.
    bool countsAnswer, countsRight, rightNum, wrongNum, appendsWrong;
    int starChange;
};

TEST(CheckReply, CountsOnlyFreshAnswersAndBrowseModeNoLifetimeOnes) {
    // Left at its defaults, so not fresh. Both redraw rows therefore expect no count and no star
    // change, whatever the reply.
    CheckSettings redraw;
    CheckSettings browse = freshAnswer();
    browse.browseMode = true;
    const std::vector<CountCase> cases = {
        {"fresh right", std::vector<int>{1, 3}, freshAnswer(), true, true, true, false, false, 1},
        {"fresh wrong", std::vector<int>{1}, freshAnswer(), true, false, false, true, true, -1},
        {"browse mode right", std::vector<int>{1, 3}, browse, false, false, true, false, false, 1},
        {"browse mode wrong", std::vector<int>{2}, browse, false, false, false, true, true, -1},
        {"drawn again right", std::vector<int>{1, 3}, redraw, false, false, false, false, false, 0},
        {"drawn again wrong", std::vector<int>{2}, redraw, false, false, false, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record made here is gone at the end of this statement, so the result has to hold
        // values of its own for the checks that follow.
        AnswerCheck check = app::checkReply(*choice("AC"), 4, c.reply, c.settings);
        EXPECT_EQ(check.countsAnswer, c.countsAnswer);
        EXPECT_EQ(check.countsRight, c.countsRight);
        EXPECT_EQ(check.rightNum, c.rightNum);
        EXPECT_EQ(check.wrongNum, c.wrongNum);
        EXPECT_EQ(check.appendsWrong, c.appendsWrong);
        EXPECT_EQ(check.starChange, c.starChange);
    }
}

// Three conditions have to meet before a reply hearts the question, and each line takes one away:
// the setting is off, the reply is not fresh, the reply is right. The answer is A, so 2 is wrong
// and 1 is right.
TEST(CheckReply, HeartsOnlyFreshWrongAnswersWithTheSetting) {
    auto question = choice("A");
    EXPECT_FALSE(app::checkReply(*question, 4, 2, freshAnswer(false)).hearts);
    EXPECT_FALSE(app::checkReply(*question, 4, 2, CheckSettings{}).hearts) << "a redraw hearts nothing";
    EXPECT_FALSE(app::checkReply(*question, 4, 1, freshAnswer()).hearts);
}

// Verdict::none differs from wrong: nothing was judged, so nothing may be counted. It covers a
// self-grade, a question with no option on show, an empty multiple reply, and index 7 where only
// four options exist.
TEST(CheckReply, NothingWithoutAChoiceToJudge) {
    auto written = record(R"({"N":"w","Q":"?","A":"a","B":"b","R":"","RR":"答"})");
    // A self-grade on a question that also has options is only the written answer's reply.
    AnswerCheck graded = app::checkReply(*written, 2, app::kRemembered, freshAnswer());
    EXPECT_TRUE(graded.marks.empty());
    EXPECT_EQ(graded.verdict, Verdict::none);
    EXPECT_FALSE(graded.countsAnswer);
    EXPECT_EQ(app::checkReply(*choice("A"), 0, 1, freshAnswer()).verdict, Verdict::none) << "no option block";
    EXPECT_EQ(app::checkReply(*choice("AB"), 4, std::vector<int>{}, freshAnswer()).verdict, Verdict::none);
    EXPECT_EQ(app::checkReply(*choice("A"), 4, 7, freshAnswer()).verdict, Verdict::none)
        << "a chosen index beyond the options";
}

// A self-grade has no options to mark, so it moves only the lifetime counters and the stars. Both
// grades count as an answer; only the remembered one counts as right and raises the stars.
TEST(CheckSelfGrade, RememberedCountsRightForgottenClearsStars) {
    AnswerCheck remembered = app::checkSelfGrade(app::kRemembered);
    EXPECT_TRUE(remembered.countsAnswer && remembered.countsRight);
    EXPECT_EQ(remembered.starChange, 1);
    AnswerCheck forgotten = app::checkSelfGrade(app::kForgotten);
    EXPECT_TRUE(forgotten.countsAnswer);
    EXPECT_FALSE(forgotten.countsRight);
    EXPECT_EQ(forgotten.starChange, -1);
    for (const auto& check : {remembered, forgotten}) {
        EXPECT_FALSE(check.rightNum || check.wrongNum || check.appendsWrong || check.hearts);
    }
}

// Letters of R turn into option indexes and those naming no option drop out. The length of R, not
// what is left of it, picks the form of the reply: "AE" loses its E and still gives the list {1},
// not the single index 1. When no letter is left, the reply is the empty alternative.
TEST(BrowseReply, RightLettersThatNameOptionsBecomeTheReply) {
    struct Case {
        const char* answer;
        Reply reply;
    };
    const std::vector<Case> cases = {
        {"B", 2},
        {"D", 4},
        {"E", std::monostate{}}, // names no option of the four: opens unanswered
        {"G", std::monostate{}},
        {"DB", std::vector<int>{4, 2}}, // R's order
        {"AE", std::vector<int>{1}},
        {"EF", std::monostate{}},
        {"", std::monostate{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(app::browseReply(*choice(c.answer)), c.reply);
    }
    auto unanswered = record(R"({"N":"u","Q":"?","A":"a","RR":"答"})");
    EXPECT_EQ(app::browseReply(*unanswered), Reply{});
    EXPECT_EQ(unanswered->R, "") << "an absent R becomes the empty text";
}

// With `next` at 0 the quiz stays put even after a right answer. With it at 1, type 1 moves on
// after either verdict, while the other types in the table move on only after a right answer, as 2
// does.
TEST(MovesOnAutomatically, EveryAnswerOrOnlyARightOne) {
    struct Case {
        double next, type;
        bool isRight, moves;
    };
    const std::vector<Case> cases = {
        {1, 1, true, true},   {1, 1, false, true}, {1, 2, true, true},  {1, 2, false, false},
        {1, 0, false, false}, {1, 7, true, true},  {0, 1, true, false}, {0, 2, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.next) + " " + std::to_string(c.type) + " " + std::to_string(c.isRight));
        EXPECT_EQ(app::movesOnAutomatically(c.next, c.type, c.isRight), c.moves);
    }
}

TEST(LifetimeCounters, EachIncreaseIsStoredAtOnce) {
    // Each object is built on the one before it. Locals are destroyed in reverse, so the folder
    // outlives the store that writes into it.
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::KeyStore keys{documents};
    keys.writeKey("sumAllNum", "12");
    // Unreadable text counts as zero, so the first right answer brings this key to 1, while the
    // other goes from 12 to 13.
    keys.writeKey("sumRightNum", "not a number");
    auto counters = app::LifetimeCounters::read(keys);
    counters.count(app::checkSelfGrade(app::kRemembered), keys);
    // Read back through the store rather than from `counters`, which shows that counting has
    // already written the new value.
    EXPECT_EQ(keys.readNumber("sumAllNum"), 13);
    EXPECT_EQ(keys.readNumber("sumRightNum"), 1);
    counters.count(AnswerCheck{}, keys);
    EXPECT_EQ(keys.readNumber("sumAllNum"), 13) << "a redraw counts nothing";
}

} // namespace
