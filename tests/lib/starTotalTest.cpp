/*
 * Writes star counts for bank codes into a temporary store and checks the total that starTotal
 * adds up from them and the two reward keys. Tables and keys go through the same documents folder,
 * and the total is read afresh on each call, so a test can change the store and simply ask again.
 * The last tests need no store: they check the threshold of a bank by its position and the total
 * that is compared with it.
 */
#include "app/lib/starTotal.h"

#include "app/StoredKeys.h"
#include "app/startup/CustomBanks.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace keys = app::keys;

// The edition's banks as start-up completes them, over an empty store.
struct StarTotal : ::testing::Test {
    // The order of these members matters: documents takes its path from folder, and both stores
    // are built on documents.
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::KeyStore keyStore{documents};
    engine::TableStore tables{documents};
    // Built anew for each test, so a test may change the edition without affecting another.
    app::EditionRecord edition = [] {
        auto record = app::editionRecordOf(app::Edition::Veltrano);
        app::completeEditionRecord(record);
        return record;
    }();

    // The count is any JSON value, which lets a test store text or null in its place. The fixed
    // 500 beside it enters no expected total.
    void stars(const std::string& code, engine::Json starCount) {
        tables.writeTableFile({{"starCount", std::move(starCount)}, {"allStarCount", 500}},
                              keys::starCountFile(code));
    }
    double total() const { return app::starTotal(edition, tables, keyStore); }
};

TEST_F(StarTotal, AFreshStoreHoldsNoStars) {
    EXPECT_EQ(total(), 0);
}

TEST_F(StarTotal, EveryBankAddsItsCodesRecordSoSharedCodesCountTwice) {
    struct Case {
        std::string code;
        double stars;
        double total;
    };
    for (const auto& c : std::vector<Case>{
             {"cn1", 7, 7},      // one bank
             {"math1", 30, 60},  // under 數學(A) and 數學(B)
             {"math4", 1, 2},    // likewise
             {"myQuiz", 12, 24}, // both custom banks
             {"science3", 5, 5},
             {"science2", 40, 0}, // no bank of the edition has this code
         }) {
        // Without emptying the folder the counts would pile up: math1 would give 67 instead of 60,
        // as the 7 of cn1 would still be there.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        stars(c.code, c.stars);
        EXPECT_EQ(total(), c.total) << c.code;
    }
}

TEST_F(StarTotal, RecordsAndRewardsAddUp) {
    stars("cn1", 10);
    stars("e3", 4);
    stars("math2", 3);
    keyStore.writeKey(keys::kRewardStarNum, 900);
    keyStore.writeKey(keys::kRewardStarNum1, 12);
    // The code math2 belongs to two banks and counts twice, and 912 is the sum of both rewards:
    // 932 in all.
    EXPECT_EQ(total(), 10 + 4 + 2 * 3 + 912);

    // Nothing is kept between calls: a lower count lowers the total.
    stars("cn1", 0);
    keyStore.writeKey(keys::kRewardStarNum, 20);
    EXPECT_EQ(total(), 4 + 6 + 20 + 12);
}

TEST_F(StarTotal, WhatHoldsNoNumberAddsNothing) {
    stars("cn2", "8"); // a number as text still reads
    // From here on nothing holds a usable number: text, null, an array instead of a table, JSON
    // cut off before its end and 1e999, which overflows a double. Only the 8 of cn2 is left.
    stars("cn1", "多");
    stars("e1", nullptr);
    tables.writeTableFile(engine::Json::array({1, 2}), keys::starCountFile("e2"));
    ASSERT_TRUE(documents.write(keys::starCountFile("e4"), "{\"starCount\": 9"));
    keyStore.writeKey(keys::kRewardStarNum, "很多");
    keyStore.writeKey(keys::kRewardStarNum1, "1e999");
    EXPECT_EQ(total(), 8);
}

TEST_F(StarTotal, EditionsWithoutCodesCountThePositionsOneToFive) {
    // With this off, the records are looked up by position. Both the sixth record and the 100
    // under cn1 stay out, which leaves 15.
    edition.financialMode = false;
    for (int position = 1; position <= 6; ++position)
        stars(std::to_string(position), position);
    stars("cn1", 100);
    EXPECT_EQ(total(), 1 + 2 + 3 + 4 + 5);
}

TEST_F(StarTotal, ThresholdsFollowThePositionInSteps) {
    struct Case {
        std::optional<double> step;
        int index;
        int freeCount;
        double threshold;
    };
    // The threshold is (index - freeCount) * step: position 35 with 5 free gives 30 * 200 = 6000.
    // Free positions come out at zero or below, which a total of 0 already reaches. Without a step
    // 400 is used, as 12000 for position 35 shows.
    for (const auto& c : std::vector<Case>{
             {200, 1, 5, -800},
             {200, 5, 5, 0},
             {200, 6, 5, 200},
             {200, 7, 5, 400},
             {200, 35, 5, 6000},
             {200, 1, 1, 0},
             {200, 2, 1, 200},
             {200, 31, 1, 6000},
             {std::nullopt, 6, 5, 400},
             {std::nullopt, 35, 5, 12000},
         }) {
        edition.input_coinUnlock = c.step;
        EXPECT_EQ(app::unlockThreshold(edition, c.index, c.freeCount), c.threshold)
            << c.index << " of " << c.freeCount << " free";
    }
}

TEST_F(StarTotal, TheDesktopBuildMeasuresAgainstTwentyThousand) {
    EXPECT_EQ(app::comparedTotal(37, false), 37);
    // The real total plays no part here, and 20000 lies above the highest threshold tested above,
    // 12000.
    EXPECT_EQ(app::comparedTotal(37, true), 20000);
}

} // namespace
