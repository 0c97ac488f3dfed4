/*
 * Checks how a user's own banks are started, opened, titled, shared and deleted. A bank lives in
 * two places, an entry in myQuizList.json and a file of records named after its id, and most cases
 * check both after a call. New ids come from the time passed in, which is fixed here so that
 * clashes can be forced. The last rules, on completeness and on questions fit for upload, work on
 * records in memory without any file.
 */
#include "app/lib/userBanks.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kNow = 1709855970;

struct UserBanks : ::testing::Test {
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::KeyStore keys{documents};
    engine::TableStore tables{documents};

    // The empty id asks for a new bank. The time is the same on each call, so a second start is
    // bound to meet an id already in use.
    app::OpenBank startNew() { return app::openUserBank(tables, keys, "", {}, 0, kNow); }
    // A missing list reads as null, so a comparison fails plainly instead of reading an empty
    // optional.
    engine::Json list() const { return tables.readTableFile("myQuizList.json").value_or(nullptr); }
};

TEST_F(UserBanks, BanksStartedInOneSecondGetTheirOwnIds) {
    const app::OpenBank first = startNew();
    EXPECT_EQ(first.bankId, std::to_string(kNow));
    ASSERT_EQ(first.quizArray.size(), 1u);
    EXPECT_EQ(first.quizArray.front()->N, std::to_string(kNow) + "_1");
    EXPECT_EQ(first.nowNum, 1);

    // This case has written no file for the first bank, so its list entry has to be enough to hold
    // the id.
    const app::OpenBank second = startNew();
    EXPECT_EQ(second.bankId, std::to_string(kNow + 1)) << "the epoch second is taken";
    ASSERT_TRUE(app::writeUserBank(tables, second.bankId, second.quizArray));
    const app::OpenBank third = startNew();
    EXPECT_EQ(third.bankId, std::to_string(kNow + 2));
    EXPECT_EQ(list(), (engine::Json::array({{{"title", "未命名的試題"}, {"id", kNow}},
                                            {{"title", "未命名的試題"}, {"id", kNow + 1}},
                                            {{"title", "未命名的試題"}, {"id", kNow + 2}}})));
    EXPECT_EQ(keys.readKey("myQuizNum"), "3");
}

TEST_F(UserBanks, ABankFileWithoutAnEntryIsNotTakenOver) {
    tables.writeTableFile(engine::Json::array({{{"N", "x"}}}), "myQuiz_" + std::to_string(kNow) + ".json");
    // A file without an entry blocks its id too. Otherwise the new bank would share that file and
    // could overwrite its records.
    EXPECT_EQ(startNew().bankId, std::to_string(kNow + 1));
}

TEST_F(UserBanks, AListedBankWithoutRecordsStartsAgainUnderItsOwnEntry) {
    const app::OpenBank started = startNew();
    // The first pass leaves the bank without a file, the second gives it an empty array; both
    // count as a bank without records.
    for (const engine::Json& file : {engine::Json(nullptr), engine::Json::array()}) {
        if (file.is_array())
            tables.writeTableFile(file, "myQuiz_" + started.bankId + ".json");
        // The time is nine seconds later, so an id taken anew would differ from the old one. The
        // position asked for, 5, falls back to 1 because the bank starts again with a single
        // question.
        const app::OpenBank again = app::openUserBank(tables, keys, started.bankId, {}, 5, kNow + 9);
        EXPECT_EQ(again.bankId, started.bankId);
        ASSERT_EQ(again.quizArray.size(), 1u);
        EXPECT_EQ(again.nowNum, 1);
        EXPECT_EQ(list().size(), 1u) << "no second entry";
    }
    EXPECT_EQ(keys.readKey("myQuizNum"), "1");
}

TEST_F(UserBanks, ThePositionStaysWithinTheBank) {
    app::QuestionList records{app::blankQuestion("7", 1), app::blankQuestion("7", 2)};
    // Positions count from 1 and are held within the two records: 0 and -3 become 1, and 9 becomes
    // 2.
    for (const auto& [asked, shown] : std::vector<std::pair<int, int>>{{0, 1}, {2, 2}, {9, 2}, {-3, 1}})
        EXPECT_EQ(app::openUserBank(tables, keys, "7", records, asked, kNow).nowNum, shown) << asked;
}

TEST_F(UserBanks, TheTitleGoesToTheEntryAndRecordOne) {
    // Ids are numbers in the list but texts in the calls, so "5" has to match 5. The extra keys of
    // the first entry are there to show that a new title leaves them in place.
    tables.writeTableFile(engine::Json::array({{{"title", "甲"}, {"id", 5}, {"code", "123"}, {"kept", true}},
                                               {{"title", "乙"}, {"id", 6}}}),
                          "myQuizList.json");
    app::QuestionList records{app::blankQuestion("5", 1), app::blankQuestion("5", 2)};
    EXPECT_EQ(app::getTitle(tables, "5"), "甲");
    EXPECT_EQ(app::getTitle(tables, "8"), "");
    ASSERT_TRUE(app::editTitle(tables, "5", records, "新的"));
    EXPECT_EQ(list(), (engine::Json::array({{{"title", "新的"}, {"id", 5}, {"code", "123"}, {"kept", true}},
                                            {{"title", "乙"}, {"id", 6}}})));
    // Nothing in this case wrote the bank file before, so editTitle itself must have saved the
    // records. The title goes into the first record alone.
    const auto bank = app::readUserBank(tables, "5");
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->at(0)->fileName, "新的");
    EXPECT_FALSE(bank->at(1)->fileName);

    EXPECT_TRUE(app::editTitle(tables, "8", records, "無"));
    EXPECT_FALSE(app::readUserBank(tables, "8")) << "no entry: nothing written";
}

TEST(QuestionCompleteness, AllSixFieldsAreNeeded) {
    auto record = app::blankQuestion("1", 1);
    EXPECT_FALSE(app::isComplete(*record));
    record->Q = record->A = record->B = record->C = record->D = "x";
    EXPECT_FALSE(app::isComplete(*record));
    // The free point sign counts as an answer, so it completes the record.
    record->R = "#";
    EXPECT_TRUE(app::isComplete(*record));
    record->C.reset();
    EXPECT_FALSE(app::isComplete(*record));
}

TEST_F(UserBanks, TheShareCodeIsKeptInTheEntryOfItsBank) {
    tables.writeTableFile(engine::Json::array({{{"title", "甲"}, {"id", 5}}, {{"title", "乙"}, {"id", 6}}}),
                          "myQuizList.json");
    // The entry has no code yet, so the key is added to it, and its neighbour stays as it was.
    ASSERT_TRUE(app::setShareCode(tables, "6", "10001"));
    EXPECT_EQ(list(), (engine::Json::array(
                          {{{"title", "甲"}, {"id", 5}}, {{"title", "乙"}, {"id", 6}, {"code", "10001"}}})));
}

TEST_F(UserBanks, DeletingABankTakesItsEntryAndFileOnly) {
    tables.writeTableFile(engine::Json::array({{{"title", "甲"}, {"id", 5}}, {{"title", "乙"}, {"id", 6}}}),
                          "myQuizList.json");
    for (const char* id : {"5", "6"})
        ASSERT_TRUE(app::writeUserBank(tables, id, {app::blankQuestion(id, 1)}));
    tables.writeTableFile(engine::Json{{"5_1", 3}}, "saveProgress.json");
    std::vector<std::string> lines;
    engine::Console console([&](std::string_view line) { lines.emplace_back(line); });

    ASSERT_TRUE(app::deleteUserBank(tables, documents, console, "5"));
    EXPECT_EQ(list(), (engine::Json::array({{{"title", "乙"}, {"id", 6}}})));
    EXPECT_FALSE(documents.exists("myQuiz_5.json"));
    EXPECT_TRUE(documents.exists("myQuiz_6.json"));
    EXPECT_TRUE(documents.exists("saveProgress.json")) << "the marks of its questions stay";

    // A file already gone is only told; the entry goes all the same.
    tables.writeTableFile(engine::Json::array({{{"title", "丙"}, {"id", 9}}}), "myQuizList.json");
    ASSERT_TRUE(app::deleteUserBank(tables, documents, console, "9"));
    EXPECT_EQ(list(), engine::Json::array());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Directory removed!");
    // Searching backwards from position 0 tests for the prefix alone, because the reason that
    // follows it depends on the system.
    EXPECT_EQ(lines[1].rfind("Removal failed: ", 0), 0u) << lines[1];
}

TEST(UploadableQuestions, NeedTheirOptionsAndAnswerButNotTheirText) {
    app::QuestionList bank;
    for (int i = 1; i <= 12; ++i) {
        auto record = app::blankQuestion("1", static_cast<std::size_t>(i));
        record->A = record->B = record->C = record->D = "x";
        // Records 1 to 9 have an answer and 10 to 12 an empty one, so nine of twelve count. A free
        // point on the tenth makes ten, and taking option D from the first brings the count back
        // to nine.
        record->R = i <= 9 ? "B" : "";
        bank.push_back(record);
    }
    EXPECT_EQ(app::uploadableCount(bank), 9u) << "an empty question text counts";
    bank[9]->R = "#";
    EXPECT_EQ(app::uploadableCount(bank), 10u) << "a free point counts";
    bank[0]->D.reset();
    EXPECT_EQ(app::uploadableCount(bank), 9u);
}

} // namespace
