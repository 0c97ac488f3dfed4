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

    app::OpenBank startNew() { return app::openUserBank(tables, keys, "", {}, 0, kNow); }
    engine::Json list() const { return tables.readTableFile("myQuizList.json").value_or(nullptr); }
};

TEST_F(UserBanks, BanksStartedInOneSecondGetTheirOwnIds) {
    const app::OpenBank first = startNew();
    EXPECT_EQ(first.bankId, std::to_string(kNow));
    ASSERT_EQ(first.quizArray.size(), 1u);
    EXPECT_EQ(first.quizArray.front()->N, std::to_string(kNow) + "_1");
    EXPECT_EQ(first.nowNum, 1);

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
    EXPECT_EQ(startNew().bankId, std::to_string(kNow + 1));
}

TEST_F(UserBanks, AListedBankWithoutRecordsStartsAgainUnderItsOwnEntry) {
    const app::OpenBank started = startNew();
    for (const engine::Json& file : {engine::Json(nullptr), engine::Json::array()}) {
        if (file.is_array())
            tables.writeTableFile(file, "myQuiz_" + started.bankId + ".json");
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
    for (const auto& [asked, shown] : std::vector<std::pair<int, int>>{{0, 1}, {2, 2}, {9, 2}, {-3, 1}})
        EXPECT_EQ(app::openUserBank(tables, keys, "7", records, asked, kNow).nowNum, shown) << asked;
}

TEST_F(UserBanks, TheTitleGoesToTheEntryAndRecordOne) {
    tables.writeTableFile(engine::Json::array({{{"title", "甲"}, {"id", 5}, {"code", "123"}, {"kept", true}},
                                               {{"title", "乙"}, {"id", 6}}}),
                          "myQuizList.json");
    app::QuestionList records{app::blankQuestion("5", 1), app::blankQuestion("5", 2)};
    EXPECT_EQ(app::getTitle(tables, "5"), "甲");
    EXPECT_EQ(app::getTitle(tables, "8"), "");
    ASSERT_TRUE(app::editTitle(tables, "5", records, "新的"));
    EXPECT_EQ(list(), (engine::Json::array({{{"title", "新的"}, {"id", 5}, {"code", "123"}, {"kept", true}},
                                            {{"title", "乙"}, {"id", 6}}})));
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
    record->R = "#";
    EXPECT_TRUE(app::isComplete(*record));
    record->C.reset();
    EXPECT_FALSE(app::isComplete(*record));
}

} // namespace
