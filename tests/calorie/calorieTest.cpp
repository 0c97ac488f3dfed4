/*
 * Drives the diary's day list as a user would and checks texts, colours, positions and the stored
 * files. Days are stored first, then openList enters the scene by way of another one, so a second
 * call builds the list anew from the files. The virtual clock starts half a minute before
 * midnight, which lets a test cross into the next day. Taps leave the chosen day in the shared app
 * state, numbered from 1.
 */
#include "CalorieRig.h"

#include <gtest/gtest.h>

namespace {

// Marks a day above its target; green marks one below it, and gold is used for the total.
const engine::Color kRed = engine::Color::bytes(222, 80, 80);
const engine::Color kGreen = engine::Color::bytes(76, 166, 76);
const engine::Color kGold = {246 / 255.0, 204 / 255.0, 98 / 255.0, 1};

struct Calorie : ::testing::Test, CalorieRig {
    // The rows' names as drawn, top first.
    std::vector<std::string> dayNames(const std::vector<StoredDay>& days) const {
        // Keeps the order of the days passed in, so it tells which names are visible. Their order
        // on screen needs a comparison of positions, as the first test makes.
        std::vector<std::string> shown;
        for (const StoredDay& day : days) {
            if (text(day.name))
                shown.push_back(day.name);
        }
        return shown;
    }
};

TEST_F(Calorie, TheListShowsTheNewestDaysUpToTheCountThenTheTotals) {
    std::vector<StoredDay> days;
    // Ten days, each with its number times 100 as calories, so the total reveals exactly which
    // days were added up.
    for (int day = 10; day >= 1; --day)
        days.push_back({"3/" + std::to_string(day), {std::to_string(day * 100)}});
    store(days);
    openList();
    EXPECT_EQ(scene(), "calorie");
    EXPECT_EQ(rig.state.previousPage, "UI_setting1");
    EXPECT_TRUE(text("熱量紀錄"));
    // No count is stored, so the default of seven applies and 3/3 to 3/1 are left out.
    EXPECT_EQ(dayNames(days), (std::vector<std::string>{"3/10", "3/9", "3/8", "3/7", "3/6", "3/5", "3/4"}));
    const auto first = text("3/10");
    const auto second = text("3/9");
    ASSERT_TRUE(first && second);
    EXPECT_LT(first->y, second->y) << "the newest first";
    EXPECT_EQ(second->y - first->y, 50);

    EXPECT_TRUE(text("總熱量    共7筆"));
    const auto total = text("4900 大卡"); // 1000 + 900 + ... + 400
    ASSERT_TRUE(total);
    EXPECT_EQ(total->fill, kGold);
    const auto difference = text("- 9100"); // 7 × 2000 − 4900
    ASSERT_TRUE(difference);
    EXPECT_EQ(difference->fill, kGreen);
    EXPECT_TRUE(text("每日目標熱量"));
    EXPECT_TRUE(text("2000 大卡"));
    EXPECT_EQ(stored().size(), 10u) << "the older days stay stored";
}

TEST_F(Calorie, EachRowShowsItsSumAndItsDifference) {
    store({{"3/9", {"350", "abc", "12.5"}}, {"3/8", {"2000", "150"}}, {"3/7", {"2000"}}});
    // Seven is more than the three stored days, so the totals must count the days there are: 3 ×
    // 2000 − 4512.5 = 1487.5.
    rig.keys.writeKey("showDataNum", 7);
    openList();
    const auto under = text("- 1637.5");
    ASSERT_TRUE(under);
    EXPECT_EQ(under->fill, kGreen);
    EXPECT_TRUE(text("362.5 大卡"));
    const auto over = text("+ 150");
    ASSERT_TRUE(over);
    EXPECT_EQ(over->fill, kRed);
    EXPECT_TRUE(text("2150 大卡"));
    EXPECT_TRUE(text("總熱量    共3筆"));
    EXPECT_TRUE(text("4512.5 大卡"));
    EXPECT_TRUE(text("- 1487.5"));
    EXPECT_EQ(driver().findText("- 0").size(), 0u) << "a day on its target shows no difference";
}

TEST_F(Calorie, WithoutDaysThereIsNoTotal) {
    openList();
    EXPECT_FALSE(text("每日目標熱量"));
    EXPECT_FALSE(text("總熱量    共0筆"));
    store({{"3/8", {"1"}}, {"3/7", {"1"}}});
    // Entered again so that the list reads the days stored since the first visit.
    openList();
    EXPECT_TRUE(text("總熱量    共2筆"));
}

TEST_F(Calorie, ATapOnADayOpensItAndPlusStartsOneForTheDateOfTheDrawing) {
    store({{"3/6", {"500"}}, {"3/5", {"400"}}});
    openList();
    ASSERT_TRUE(tap("3/5"));
    EXPECT_EQ(scene(), "calorie1");
    // Counted from 1 at the top, so 3/5 is the second day.
    EXPECT_EQ(rig.state.selectCalorieData, 2);
    // The left end of the title bar at half its height, where the back button is.
    tapAt(20, rig.state.topBgY0 + rig.state.topBgY / 2);
    ASSERT_EQ(scene(), "calorie");

    // The clock moves from 23:59:30 to 00:00:30 on 8 March, but the list was drawn on the 7th, so
    // the new day is named 3/7.
    advance(60 * 1000); // past midnight
    ASSERT_TRUE(tapId("newDay"));
    EXPECT_EQ(scene(), "calorie1");
    // The new day goes in at the front and so becomes day 1, moving 3/6 to 2.
    EXPECT_EQ(rig.state.selectCalorieData, 1);
    EXPECT_EQ(stored(), (std::vector<StoredDay>{{"3/7", {}}, {"3/6", {"500"}}, {"3/5", {"400"}}}))
        << "the name and the empty meal list are written together, named by the list's date";

    // Going back loads the diary again, and loading is what removes the day without meals.
    tapAt(20, rig.state.topBgY0 + rig.state.topBgY / 2);
    EXPECT_EQ(scene(), "calorie");
    EXPECT_FALSE(text("3/7")) << "a day left without a meal is gone";
    EXPECT_EQ(stored().size(), 2u);
}

TEST_F(Calorie, TheBackButtonAndTheBackKeyGoToTheChooser) {
    openList();
    tapAt(20, rig.state.topBgY0 + rig.state.topBgY / 2);
    EXPECT_EQ(scene(), "UI_setting1");
    openList();
    // Opens the settings and then the dialog on top, so the back key is pressed with two layers
    // above the list.
    ASSERT_TRUE(tapId("info"));
    ASSERT_TRUE(tap("2000 大卡"));
    ASSERT_TRUE(dialogOpen());
    EXPECT_TRUE(back()) << "the overlay and the dialog go with the scene";
    EXPECT_EQ(scene(), "UI_setting1");
    // The field must let go of the keyboard when its scene is left.
    EXPECT_FALSE(driver().focusedInput());
}

} // namespace
