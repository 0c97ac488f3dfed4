/*
 * Checks the home scene's rules as plain functions, with no rig and no scene. Parsed records and
 * counts go in, and the percentages, prompts, tables or resume targets that come back are
 * compared. Damaged and absent records are covered next to good ones, since these functions must
 * answer them with a default instead of failing. level0Test.cpp checks the same rules through the
 * running app.
 */
#include "app/config/EditionRecord.h"
#include "app/level0/AutoResume.h"
#include "app/level0/LastBank.h"
#include "app/level0/RatingPrompt.h"
#include "app/level0/StarProgress.h"

#include <gtest/gtest.h>

namespace {

using engine::Json;

// The percentage is cut, not rounded: 199 of 200 is 99.5 and gives 99, so a nearly full bank does
// not read 100.
TEST(StarProgress, PercentAndBarFromTheStarRecord) {
    struct Case {
        const char* record; // "" for a missing file
        int percent;
        int bar;
    };
    const Case cases[] = {
        {"", 0, 0},
        {R"({"allStarCount": 50})", 0, 0},
        {R"({"starCount": 10, "allStarCount": 0})", 0, 0},
        {R"({"starCount": 0, "allStarCount": 50})", 0, 0},
        {R"({"starCount": 1, "allStarCount": 50})", 2, 3},
        {R"({"starCount": 1, "allStarCount": 100})", 1, 3},
        {R"({"starCount": 3, "allStarCount": 100})", 3, 3},
        {R"({"starCount": 37, "allStarCount": 100})", 37, 37},
        {R"({"starCount": 199, "allStarCount": 200})", 99, 99},
        {R"({"starCount": 200, "allStarCount": 200})", 100, 100},
        // Damaged records: no number to divide, or more stars than possible.
        {R"({"starCount": "12", "allStarCount": 50})", 0, 0},
        {R"({"starCount": 12})", 0, 0},
        {R"([1, 2])", 0, 0},
        {R"({"starCount": 300, "allStarCount": 200})", 150, 100},
    };
    // The bar is computed from the percentage, not from the record. It lifts 1 and 2 to 3, leaves
    // 0 at 0, and caps the damaged 150 at 100.
    for (const auto& c : cases) {
        std::optional<Json> record;
        if (*c.record)
            record = Json::parse(c.record);
        int percent = app::starPercent(record);
        EXPECT_EQ(percent, c.percent) << c.record;
        EXPECT_EQ(app::barPercent(percent), c.bar) << c.record;
    }
}

// Walks the visit counter as the home scene does, agreeing to rate or not at every prompt.
std::vector<int> promptsOverVisits(const app::EditionRecord& record, bool agree, int visits) {
    // Holds the counter's value at each prompt, taken before a bonus is added.
    std::vector<int> prompts;
    double openTimes = 0;
    for (int i = 0; i < visits; ++i) {
        openTimes += 1;
        if (app::asksForRating(openTimes, record)) {
            prompts.push_back(static_cast<int>(openTimes));
            if (agree)
                openTimes += app::kRatedVisitBonus;
        }
    }
    return prompts;
}

// Both runs make 4000 visits. The agreeing one gains 500 at 100 and again at 2500, so it ends at
// 5000 without meeting a further prompt.
TEST(RatingPrompt, AsksAtTheFixedCountsOnly) {
    auto record = app::editionRecordOf(app::Edition::Veltrano);
    EXPECT_EQ(promptsOverVisits(record, false, 4000), (std::vector<int>{100, 300, 500, 2500}));
    // Agreeing at 100 moves the counter to 600, past the two middle prompts.
    EXPECT_EQ(promptsOverVisits(record, true, 4000), (std::vector<int>{100, 2500}));
}

// With the full record a count of 100 asks, so a refusal here can come only from the cleared id.
TEST(RatingPrompt, NeedsBothStoreIds) {
    auto record = app::editionRecordOf(app::Edition::Veltrano);
    record.input_iOSAppId.clear();
    EXPECT_FALSE(app::asksForRating(100, record));
    // A fresh record brings the first id back, so that the second is tested alone.
    record = app::editionRecordOf(app::Edition::Veltrano);
    record.input_androidAppPackageName.clear();
    EXPECT_FALSE(app::asksForRating(100, record));
}

TEST(LastBank, ReadsAndSetsOneSubjectKeepingTheOthers) {
    auto table = std::optional<Json>(Json::parse(R"({"國文": "多選題", "自訂題庫": "我製作的試題"})"));
    EXPECT_EQ(app::lastBankOf(table, "國文"), "多選題");
    EXPECT_EQ(app::lastBankOf(table, "英文"), std::nullopt);
    EXPECT_EQ(app::lastBankOf(std::nullopt, "國文"), std::nullopt);

    // The whole table is returned, because it replaces the file: an entry lost here would be lost
    // for the other subject too.
    auto updated = app::withLastBank(table, "國文", "單選題");
    EXPECT_EQ(updated, Json::parse(R"({"國文": "單選題", "自訂題庫": "我製作的試題"})"));
    EXPECT_EQ(app::withLastBank(std::nullopt, "英文", "詞彙題"), Json::parse(R"({"英文": "詞彙題"})"));
    // A damaged file is started afresh instead of failing the tap.
    EXPECT_EQ(app::withLastBank(Json::parse("[3]"), "英文", "詞彙題"), Json::parse(R"({"英文": "詞彙題"})"));
}

TEST(AutoResume, OnlyAtLaunchFromACompleteRecord) {
    auto saved = Json::parse(R"({"select11": 2, "select1": "多選題", "select2": 3, "nowNum": 7})");
    auto target = app::autoResumeTarget(saved, false);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->select11, 2);
    EXPECT_EQ(target->select1, "多選題");

    EXPECT_FALSE(app::autoResumeTarget(saved, true)); // a later return to the home scene stays
    EXPECT_FALSE(app::autoResumeTarget(std::nullopt, false));
    // In turn: nothing at all, no select2, select11 as text, and select11 of 0, which is refused
    // because banks count from 1.
    for (const char* partial : {R"({})", R"({"select11": 2, "select1": "多選題"})",
                                R"({"select11": "2", "select1": "多選題", "select2": 3})",
                                R"({"select11": 0, "select1": "多選題", "select2": 3})"})
        EXPECT_FALSE(app::autoResumeTarget(Json::parse(partial), false)) << partial;
}

} // namespace
