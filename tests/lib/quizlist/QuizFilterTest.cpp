/*
 * Checks two steps that narrow a question list in place. applyQuizFilter() drops questions by
 * their hearts, notes or stars, looked up by id in three mark tables, and applyHiddenQuestions()
 * then deals with questions whose note carries the hidden mark.
 */
#include "app/lib/quizlist/QuizFilter.h"

#include "lib/quizlist/Questions.h"

#include <gtest/gtest.h>

namespace {

using app::QuizFilter;
using engine::Json;

using app::marks::MarkTable;

// The values mix numbers, numeric text and plain text to test how a mark is read. q7 has no entry
// anywhere, and q3's empty note still counts as a note.
app::marks::QuestionMarks marks() {
    app::marks::QuestionMarks marks;
    marks.pastExam = MarkTable(Json::parse(R"({"q1":1,"q2":0,"q4":"1","q5":2})"));
    marks.notebook = MarkTable(Json::parse(R"({"q2":"remember","q3":"","q5":"（此題已隱藏）"})"));
    marks.saveProgress = MarkTable(Json::parse(R"({"q1":1,"q2":2,"q3":3,"q4":5,"q5":"4","q6":"many"})"));
    return marks;
}

TEST(QuizFilter, KeepsTheQuestionsEachFilterLetsThrough) {
    struct Case {
        QuizFilter filter;
        std::vector<std::string> kept;
    } cases[] = {
        {QuizFilter::none, {"q1", "q2", "q3", "q4", "q5", "q6", "q7"}},
        {QuizFilter::hearts, {"q1", "q4"}}, // only what reads as the number 1 is a heart
        {QuizFilter::notes, {"q2", "q3", "q5"}},
        {QuizFilter::starsUpTo0, {"q6", "q7"}}, // no entry, or one that is no number, is 0
        {QuizFilter::starsUpTo2, {"q1", "q2", "q6", "q7"}},
        {QuizFilter::starsUpTo4, {"q1", "q2", "q3", "q5", "q6", "q7"}},
    };
    for (const auto& c : cases) {
        // The filter shortens the list it is given, so each case needs a new one.
        auto list = numberedQuestions("q", 7);
        app::applyQuizFilter(list, c.filter, marks());
        EXPECT_EQ(idsOf(list), c.kept) << static_cast<int>(c.filter);
    }
}

TEST(QuizFilter, MissingStoresKeepNothingMarkedAndEveryStarLimit) {
    app::marks::QuestionMarks empty;
    for (auto filter : {QuizFilter::hearts, QuizFilter::notes}) {
        auto list = numberedQuestions("q", 3);
        app::applyQuizFilter(list, filter, empty);
        EXPECT_TRUE(list.empty());
    }
    for (auto filter : {QuizFilter::starsUpTo0, QuizFilter::starsUpTo2, QuizFilter::starsUpTo4}) {
        auto list = numberedQuestions("q", 3);
        // With no star entries each question counts as 0 stars, which is within even the lowest
        // limit.
        app::applyQuizFilter(list, filter, empty);
        EXPECT_EQ(list.size(), 3u);
    }
}

TEST(QuizFilter, HiddenQuestionsGoLastUnderHeartsAndNotesAndAwayOtherwise) {
    const MarkTable notebook(Json::parse(R"({"q2":"see book （此題已隱藏）","q3":"plain note","q1":7})"));
    for (auto filter : {QuizFilter::hearts, QuizFilter::notes}) {
        auto list = numberedQuestions("q", 3);
        app::applyHiddenQuestions(list, filter, notebook);
        ASSERT_EQ(list.size(), 3u);
        // Only the rank changes here: q2 is still in the middle of the list and moves to the end
        // when the list is later sorted by rank. Its mark is found inside a longer note, while
        // q1's number is no hidden mark.
        EXPECT_EQ(list[1]->rank(), 50);
        EXPECT_FALSE(list[0]->SE);
        EXPECT_FALSE(list[2]->SE);
    }
    for (auto filter : {QuizFilter::none, QuizFilter::starsUpTo0, QuizFilter::starsUpTo4}) {
        auto list = numberedQuestions("q", 3);
        app::applyHiddenQuestions(list, filter, notebook);
        EXPECT_EQ(idsOf(list), (std::vector<std::string>{"q1", "q3"}));
    }
}

} // namespace
