/*
 * Checks how a question takes over the explanation, Link, of an identical question and notes the
 * lender's id in From. Two questions are identical when their text, the options A, B and C and the
 * answer agree; differences in other fields do not matter. Each borrower goes through the papers
 * in the order given, and a later lender replaces an earlier one. Loans are written into the
 * questions at once and reported on the console as "borrower - lender", which the fixture collects
 * for comparison.
 */
#include "app/lib/quizlist/borrowExplanations.h"

#include "lib/quizlist/Questions.h"

#include <gtest/gtest.h>

namespace {

struct Borrowing : ::testing::Test {
    std::vector<std::string> printed;
    // Copies the line into printed, since a string_view does not own its text. The lambda holds
    // this, so the console must not be used after the fixture is gone.
    engine::Console console{[this](std::string_view line) { printed.emplace_back(line); }};

    // The list is const, but its questions are reached through pointers, so a loan changes the
    // caller's questions.
    void borrow(const app::QuestionList& quiz, std::initializer_list<const app::QuestionList*> papers) {
        std::vector<const app::QuestionList*> lenders(papers);
        app::borrowExplanations(quiz, lenders, console);
    }
};

TEST_F(Borrowing, IdenticalUpToSpacingLends) {
    auto paper1 = questions({R"({"N":"p1","Q":"What is 1+1?","A":"one","B":"two","C":"three","R":"B",
                                 "Link":"because"})"});
    // The question text differs in plain spaces, an ideographic space and a newline, the options
    // in plain spaces alone. D and QQ also differ but are not compared.
    auto paper2 = questions({R"({"N":"q1","Q":" What\u3000is 1+1?\n","A":" one","B":"t w o","C":"three ",
                                 "R":"B","D":"differs","QQ":"differs too"})"});
    borrow(paper2, {&paper1, &paper2});
    EXPECT_EQ(paper2[0]->Link, "because");
    EXPECT_EQ(paper2[0]->From, "p1");
    EXPECT_EQ(printed, (std::vector<std::string>{"q1 - p1"}));
}

// Spacing anywhere in the question text, its end included, keeps two questions identical.
TEST_F(Borrowing, SpacingAtEitherEndOrWithinLeavesQuestionsIdentical) {
    // Each pair holds the lender's text, then the borrower's. The last has its extra spaces on the
    // lender's side, so both texts must be stripped. An ideographic space takes three bytes in
    // UTF-8 and has to be removed as a whole.
    const std::pair<const char*, const char*> pairs[] = {
        {"一段很長的題目文字，比十六個位元組還要長得多？",
         "一段很長的題目文字，比十六個位元組還要長得多？\u3000"},
        {"一段很長的題目文字，比十六個位元組還要長得多？",
         " 一段很長的題目\n文字，比十六個位元組還要長得多 \u3000\n？ \n"},
        {"short?", "\u3000s h o r t ?\u3000\u3000"},
        {"x\u3000\u3000", "x"},
    };
    for (const auto& [lenderText, borrowerText] : pairs) {
        auto record = [](const char* id, const char* text) {
            return engine::Json{{"N", id}, {"Q", text}, {"A", "a"}, {"B", "b"}, {"C", "c"}, {"R", "A"}};
        };
        auto lenderJson = record("p1", lenderText);
        // Given to the lender alone, so an "L" found in the borrower can only come from a loan.
        lenderJson["Link"] = "L";
        app::QuestionList lender{question(lenderJson.dump().c_str())};
        app::QuestionList quiz{question(record("q1", borrowerText).dump().c_str())};
        borrow(quiz, {&lender, &quiz});
        EXPECT_EQ(quiz[0]->Link, "L") << borrowerText;
    }
}

TEST_F(Borrowing, EachConditionCanStopTheLoan) {
    const char* lender = R"({"N":"p1","Q":"Q text","A":"a","B":"b","C":"c","R":"A","Link":"L"})";
    // Apart from its id and the missing Link, each borrower differs from the lender in one thing,
    // so one condition at a time is tested. Newlines and ideographic spaces are ignored in the
    // question text but count in the options.
    const char* borrowers[] = {
        R"({"N":"q1","Q":"","A":"a","B":"b","C":"c","R":"A"})",             // empty question text
        R"({"N":"p1","Q":"Q text","A":"a","B":"b","C":"c","R":"A"})",       // the same id
        R"({"N":"q1","Q":"Q text","A":"a","B":"b","R":"A"})",               // no C
        R"({"N":"q1","Q":"Q text","A":"a","B":"b","C":3,"R":"A"})",         // C no text
        R"({"N":"q1","Q":"Q text","A":"a\n","B":"b","C":"c","R":"A"})",     // options keep newlines
        R"({"N":"q1","Q":"Q text","A":"a","B":"b","C":"c\u3000","R":"A"})", // and ideographic spaces
        R"({"N":"q1","Q":"Q texts","A":"a","B":"b","C":"c","R":"A"})",      // another text
        R"({"N":"q1","Q":"Q text","A":"a","B":"b","C":"c","R":"B"})",       // another answer
        R"({"N":"q1","Q":"Q text","A":"a","B":"b","C":"c"})",               // no answer
    };
    for (const auto* json : borrowers) {
        auto paper1 = questions({lender});
        auto paper2 = questions({json});
        borrow(paper2, {&paper1, &paper2});
        EXPECT_FALSE(paper2[0]->Link) << json;
        EXPECT_FALSE(paper2[0]->From) << json;
    }
    // A lender whose Link is empty lends nothing; two questions without answers match.
    auto empty = questions({R"({"N":"p1","Q":"x","A":"a","B":"b","C":"c","Link":""})"});
    auto noAnswer = questions({R"({"N":"p2","Q":"x","A":"a","B":"b","C":"c","Link":"L2"})"});
    auto quiz = questions({R"({"N":"q1","Q":"x","A":"a","B":"b","C":"c","Link":"own"})"});
    borrow(quiz, {&empty, &quiz});
    // The empty Link must not overwrite the explanation the question already has.
    EXPECT_EQ(quiz[0]->Link, "own");
    borrow(quiz, {&empty, &noAnswer});
    // Neither question has an answer, and two missing answers count as equal. The loan also
    // replaces the question's own Link.
    EXPECT_EQ(quiz[0]->Link, "L2");
}

TEST_F(Borrowing, LastLenderInPaperOrderWinsOverTheQuestionsOwn) {
    // Shared by the three questions so that they are sure to be identical and differ in id and
    // Link alone.
    const char* body = R"("Q":"same","A":"a","B":"b","C":"c","R":"C")";
    auto paper1 = questions({(std::string(R"({"N":"p1","Link":"one",)") + body + "}").c_str()});
    auto paper2 = questions({(std::string(R"({"N":"q1","Link":"own",)") + body + "}").c_str()});
    auto paper3 = questions({(std::string(R"({"N":"r1","Link":"three",)") + body + "}").c_str()});
    borrow(paper2, {&paper1, &paper2, &paper3});
    EXPECT_EQ(paper2[0]->Link, "three");
    EXPECT_EQ(paper2[0]->From, "r1");
    // Both loans are reported, including the first one, which the second then replaced.
    EXPECT_EQ(printed, (std::vector<std::string>{"q1 - p1", "q1 - r1"}));

    printed.clear();
    // The question still holds "three" from the first call. A loan from the shorter list of papers
    // overwrites that as well.
    borrow(paper2, {&paper1, &paper2});
    EXPECT_EQ(paper2[0]->Link, "one");
}

TEST_F(Borrowing, ABorrowerLendsItsNewLinkToLaterQuestions) {
    const char* body = R"("Q":"same","A":"a","B":"b","C":"c","R":"A")";
    // The three are lenders and borrowers at once, and each is skipped as its own lender because
    // the ids are the same.
    auto paper = questions({
        (std::string(R"({"N":"x1",)") + body + "}").c_str(),
        (std::string(R"({"N":"x2",)") + body + "}").c_str(),
        (std::string(R"({"N":"x3","Link":"found",)") + body + "}").c_str(),
    });
    // x3 lends to x1 and x2 in turn; then x1 (now holding "found") lends to x2 as well, and to
    // x3 whose own Link it carries already.
    borrow(paper, {&paper});
    EXPECT_EQ(paper[0]->From, "x3");
    EXPECT_EQ(paper[1]->From, "x3");
    // x3 borrows back its own text, first from x1 and then from x2. Its Link stays "found", but
    // From now names the last lender.
    EXPECT_EQ(paper[2]->From, "x2");
    EXPECT_EQ(printed, (std::vector<std::string>{"x1 - x3", "x2 - x1", "x2 - x3", "x3 - x1", "x3 - x2"}));
}

} // namespace
