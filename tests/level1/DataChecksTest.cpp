/*
 * Tests the checks that look for problems in a question record, the answer key made from a paper,
 * and the stored list of problem keys that were dismissed. The first tests build records in memory
 * and compare the returned strings. The dismissal tests use a table store on a temporary folder,
 * so a key passes through a file between one call and the next.
 */
#include "app/level1/DataChecks.h"

#include "app/StoredKeys.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::Json;
using testing::ElementsAre;

namespace checks = app::dataChecks;

// A complete single-choice question with the fields a case changes.
app::QuestionRecord question(std::function<void(app::QuestionRecord&)> change = {}) {
    app::QuestionRecord record;
    record.N = "7";
    record.Q = "題目";
    record.A = "甲";
    record.B = "乙";
    record.C = "丙";
    record.D = "丁";
    record.R = "A";
    // An empty std::function tests false, so question() hands back the sound record unchanged;
    // calling an empty one would throw.
    if (change)
        change(record);
    return record;
}

// Used for the length cases, which count UTF-8 bytes: 字 takes three, so 147 of them make 441 and
// are too many, while 146 and "ab" make 440 and pass.
std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(DataChecks, EachCheckNamesItsProblem) {
    using Q = app::QuestionRecord;
    const struct {
        const char* name;
        std::function<void(Q&)> change;
        std::vector<std::string> problems;
    } cases[] = {
        {"a sound question", {}, {}},
        {"a continued question", [](Q& q) { q.Q = "承上題，再問"; }, {"題目有<承上題>"}},
        {"no answer", [](Q& q) { q.R.reset(); }, {"沒有答案"}},
        {"an empty answer", [](Q& q) { q.R = ""; }, {"沒有答案"}},
        {"an answer of ?", [](Q& q) { q.R = "?"; }, {"沒有答案"}},
        {"an answer with a space", [](Q& q) { q.R = "A C"; }, {"沒有答案"}},
        {"a written question without options",
         [](Q& q) {
             // With all four options gone the empty R is no problem, although the same R on a
             // question with options is.
             q.A.reset();
             q.B.reset();
             q.C.reset();
             q.D.reset();
             q.R = "";
         },
         {}},
        {"an empty first option",
         [](Q& q) {
             // B, C and D still hold text here: an empty A alone is enough for the answer "?" to
             // pass.
             q.A = "";
             q.R = "?";
         },
         {}},
        {"an option of 441 bytes", [](Q& q) { q.C = repeated("字", 147); }, {"選項C的字數太多"}},
        {"an option of 440 bytes", [](Q& q) { q.C = repeated("字", 146) + "ab"; }, {}},
        {"an option E too long", [](Q& q) { q.E = repeated("x", 441); }, {"選項E的字數太多"}},
        {"doubled circled numbers", [](Q& q) { q.B = "①①與②②"; }, {"②②", "①①"}},
        {"the private-use mark", [](Q& q) { q.Q = "題\uF02D目"; }, {"題目有<\uF02D>"}},
        {"several, in order",
         [](Q& q) {
             // Vector equality fixes the order too. It is the order of the checks, not of the
             // text: in the case of doubled numbers ①① stands first in the option, yet ②② is
             // reported first.
             q.Q = "承上題\uF02D";
             q.R = "?";
             q.A = repeated("a", 441) + "②②";
             q.D = "①①";
         },
         {"題目有<承上題>", "沒有答案", "選項A的字數太多", "②②", "①①", "題目有<\uF02D>"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checks::problemsOf(question(c.change)), c.problems) << c.name;
}

TEST(DataChecks, TheProblemKeyIsThePaperAndTheIdAsTheBankHoldsIt) {
    EXPECT_EQ(checks::problemKey("cn1_113", question()), "cn1_113_7");
    // A record without an id still gets a key, which ends in the bare underscore.
    EXPECT_EQ(checks::problemKey("cn1_113", question([](auto& q) { q.N.reset(); })), "cn1_113_");
}

std::shared_ptr<app::QuestionRecord> answered(std::optional<std::string> answer) {
    auto record = std::make_shared<app::QuestionRecord>();
    record->R = std::move(answer);
    return record;
}

TEST(DataChecks, TheAnswerKeyRunsTenToALineInFullWidthLetters) {
    app::QuestionList paper;
    for (int i = 1; i <= 25; ++i)
        paper.push_back(answered(i == 3 ? "BD" : i == 12 ? "#" : "A"));
    // Two spaces follow every answer but the last of the paper, so the full lines end in spaces
    // before their blank line. The # of question 12 is widened like a letter.
    EXPECT_EQ(checks::answerKey(paper), "Ａ  Ａ  ＢＤ  Ａ  Ａ  Ａ  Ａ  Ａ  Ａ  Ａ  \n\n"
                                        "Ａ  ＃  Ａ  Ａ  Ａ  Ａ  Ａ  Ａ  Ａ  Ａ  \n\n"
                                        "Ａ  Ａ  Ａ  Ａ  Ａ");

    // A question without an answer leaves no gap but still counts towards the tenth place.
    app::QuestionList gaps;
    for (int i = 1; i <= 11; ++i)
        gaps.push_back(answered(i == 2 || i == 10 ? std::nullopt : std::optional<std::string>("C")));
    // Question 10 has no answer itself, and still the line breaks after it: eight letters, the
    // break, then question 11.
    EXPECT_EQ(checks::answerKey(gaps), "Ｃ  Ｃ  Ｃ  Ｃ  Ｃ  Ｃ  Ｃ  Ｃ  \n\nＣ");

    EXPECT_EQ(checks::answerKey({answered(std::nullopt), answered(std::nullopt)}), "沒有答案");
    EXPECT_EQ(checks::answerKey({}), "沒有答案");
}

// Members are built in this order and destroyed in reverse, so the folder is there before the
// store that works in it and outlives it.
struct DismissedFile : testing::Test {
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::TableStore tables{documents};
};

TEST_F(DismissedFile, DismissingAppendsToTheListAsItStandsNow) {
    EXPECT_TRUE(checks::dismissedKeys(tables).empty()) << "a missing file dismisses nothing";
    ASSERT_TRUE(checks::dismiss(tables, "cn1_113_1"));
    // Another alert's answer, written since this one was raised, is kept.
    tables.writeTableFile(Json::array({"cn1_113_1", "cn1_112_4"}), app::keys::kDontShowProblemFile);
    ASSERT_TRUE(checks::dismiss(tables, "cn1_111_2"));
    // Dismissing a key already in the list succeeds and adds no second copy.
    ASSERT_TRUE(checks::dismiss(tables, "cn1_111_2"));
    EXPECT_THAT(checks::dismissedKeys(tables), ElementsAre("cn1_113_1", "cn1_112_4", "cn1_111_2"));
}

TEST_F(DismissedFile, AFileThatHoldsNoListIsKeptAsideBeforeTheFirstKey) {
    // The text is valid JSON but an object, not an array, so it reads as no keys at all; the first
    // dismissal then moves it to the .bad name.
    documents.write(app::keys::kDontShowProblemFile, R"({"cn1_113_1": true})");
    EXPECT_TRUE(checks::dismissedKeys(tables).empty());
    ASSERT_TRUE(checks::dismiss(tables, "cn1_113_2"));
    EXPECT_THAT(checks::dismissedKeys(tables), ElementsAre("cn1_113_2"));
    EXPECT_EQ(documents.read(std::string(app::keys::kDontShowProblemFile) + ".bad"),
              R"({"cn1_113_1": true})");
}

} // namespace
