/*
 * Checks the page of a single diary day: adding, changing, naming, annotating and deleting meals,
 * renaming or deleting the day, and entering without a valid day. Most tests go through openDay(),
 * which stores the days, opens the list and taps one by name. They then act through the meal menu,
 * the dialogs and the alerts, and compare the screen with the stored files. Meals and days are
 * addressed by position counted from 1, while the JSON arrays count from 0. A kept or changed
 * scene pointer tells an update in place from a reload.
 */
#include "calorie/CalorieRig.h"

#include <gtest/gtest.h>

namespace {

// Offsets below the list's top: row n lies at 40 + (n - 1) × 66, and the + takes the row after the
// last meal.
constexpr double kFirstRowY = 40;
constexpr double kRowPitch = 66;

struct Calorie1 : ::testing::Test, CalorieRig {
    // Opens day `day` of the stored days from the list.
    void openDay(const std::vector<StoredDay>& days, std::size_t day) {
        store(days);
        openList();
        // Tapped by name, so the wanted day needs a name that no other stored day shares. at()
        // throws for a number outside the list.
        ASSERT_TRUE(tap(days.at(day - 1).name));
        ASSERT_EQ(scene(), "calorie1");
    }
    engine::Scene* detailScene() { return rig.engine.runtime.scenes().scene("calorie1"); }
    // The list's top in content units.
    double listTop() const { return rig.state.topBgY0 + rig.state.topBgY + 1; }
    // Reads through the optional without a check, so the + has to be on the page when this is
    // called.
    double plusY() const { return text("+")->y - listTop(); }
    void menuOf(std::string_view meal) {
        ASSERT_TRUE(tap(meal));
        ASSERT_TRUE(text("修改熱量")) << meal;
    }
    void answer(std::string_view button) {
        ASSERT_TRUE(driver().answerAlert(button));
        // Lets the work started by the answer finish, so the caller can check the result at once.
        driver().runUntilIdle();
    }
    engine::Json mealsStored(std::size_t day) const { return rig.file("calorieRecord.json").at(day - 1); }
};

TEST_F(Calorie1, PlusAddsAMealBelowTheOthers) {
    openDay({{"3/7", {"500"}}}, 1);
    EXPECT_EQ(rig.state.previousPage, "calorie");
    EXPECT_TRUE(text("3/7")) << "the day's name is the title";
    EXPECT_TRUE(rig.printed("1")) << "the meal count";
    // With one meal stored the + sits in the second row, at 40 + 66 = 106.
    EXPECT_EQ(plusY(), kFirstRowY + kRowPitch);

    ASSERT_TRUE(tap("+"));
    EXPECT_TRUE(text("提示"));
    EXPECT_TRUE(text("請輸入熱量 (大卡)"));
    enter("12.5");
    EXPECT_FALSE(dialogOpen());
    EXPECT_FALSE(driver().focusedInput());
    EXPECT_TRUE(text("第 2 餐"));
    EXPECT_TRUE(text("12.5 大卡"));
    EXPECT_EQ(text("第 2 餐")->y - listTop(), kFirstRowY + kRowPitch) << "in the place of the +";
    EXPECT_EQ(plusY(), kFirstRowY + 2 * kRowPitch) << "which moved below it";
    // Calories are kept as text, exactly as typed, and a new meal has no name or note key yet.
    EXPECT_EQ(mealsStored(1), (engine::Json::array({{{"kcal", "500"}}, {{"kcal", "12.5"}}})));
}

TEST_F(Calorie1, CaloriesOfTenBytesOrNoneAreRefused) {
    openDay({{"3/7", {"500"}}}, 1);
    ASSERT_TRUE(tap("+"));
    ASSERT_TRUE(tap("送出"));
    EXPECT_TRUE(dialogOpen()) << "empty";
    enter("1234567890");
    EXPECT_TRUE(dialogOpen()) << "ten bytes";
    // Read from the file, so a refused meal that was merely hidden on the page would be noticed.
    EXPECT_EQ(mealsStored(1).size(), 1u);
}

TEST_F(Calorie1, TheMenuChangesAMealsCaloriesInPlace) {
    openDay({{"3/7", {"350"}}}, 1);
    // Kept only to be compared after the change; a different pointer would mean the page was
    // rebuilt.
    engine::Scene* before = detailScene();
    menuOf("第 1 餐");
    ASSERT_TRUE(tap("修改熱量"));
    EXPECT_FALSE(text("修改熱量")) << "the menu closes at once";
    EXPECT_TRUE(text("第 1 餐 (350大卡)")) << "the dialog's title";
    enter("400");
    EXPECT_TRUE(text("400 大卡"));
    EXPECT_FALSE(text("350 大卡"));
    EXPECT_EQ(detailScene(), before) << "changed in place";
    EXPECT_EQ(mealsStored(1), (engine::Json::array({{{"kcal", "400"}}})));
}

TEST_F(Calorie1, AMealsNameTakesThirtyBytesAndAnEmptyOneBringsBackTheDefault) {
    openDay({{"3/7", {"350"}}}, 1);
    // These characters take three bytes each in UTF-8, so ten of them make exactly 30 bytes and an
    // eleventh makes 33.
    const std::string ten = "一二三四五六七八九十";
    menuOf("第 1 餐");
    ASSERT_TRUE(tap("修改名稱"));
    EXPECT_TRUE(text("請輸入餐點名稱"));
    enter(ten + "一");
    EXPECT_TRUE(dialogOpen()) << "33 bytes";
    // One backspace removes a whole character, three bytes, which brings the text from 33 back to
    // 30.
    driver().backspace();
    driver().runUntilIdle();
    ASSERT_TRUE(tap("送出"));
    EXPECT_FALSE(dialogOpen()) << "30 bytes";
    EXPECT_TRUE(text(ten));
    EXPECT_EQ(mealsStored(1)[0]["name"], ten);

    menuOf(ten);
    ASSERT_TRUE(tap("修改名稱"));
    EXPECT_TRUE(text(ten)) << "titled by the shown name";
    // Nothing was typed: the old name is only in the title, not in the field, so sending now
    // clears it.
    ASSERT_TRUE(tap("送出"));
    EXPECT_FALSE(dialogOpen()) << "an empty name is allowed";
    EXPECT_TRUE(text("第 1 餐"));
    // The key stays with an empty value, and the page falls back to the meal's position for the
    // name.
    EXPECT_EQ(mealsStored(1)[0]["name"], "");
}

TEST_F(Calorie1, ANoteShowsUnderTheNameAndAnEmptyOneCentresItAgain) {
    openDay({{"3/7", {"350"}}}, 1);
    // Height of the name in a row without a note, measured first as the reference for both checks
    // below.
    const double centre = text("第 1 餐")->y;
    menuOf("第 1 餐");
    ASSERT_TRUE(tap("增加備註"));
    EXPECT_TRUE(text("請輸入備註"));
    enter("便當");
    EXPECT_TRUE(driver().textInputs().empty()) << "the dialog's field went with it";
    const auto note = text("便當");
    ASSERT_TRUE(note);
    EXPECT_GT(note->y, text("第 1 餐")->y) << "the note below the name";
    // The name moves up by 8 to make room for the note.
    EXPECT_EQ(text("第 1 餐")->y, centre - 8);
    EXPECT_EQ(mealsStored(1)[0]["note"], "便當");

    menuOf("第 1 餐");
    ASSERT_TRUE(tap("增加備註"));
    // The field opens without the old note, so sending at once replaces it with an empty one.
    ASSERT_TRUE(tap("送出"));
    EXPECT_EQ(text("第 1 餐")->y, centre) << "back in the middle of the row";
}

TEST_F(Calorie1, DeletingAMealRenumbersTheOthersAfterAsking) {
    // Different calories let a row be recognised after its number has changed.
    openDay({{"3/7", {"100", "200", "300"}}}, 1);
    menuOf("第 1 餐");
    ASSERT_TRUE(tap("刪除餐點"));
    ASSERT_EQ(driver().alerts().size(), 1u);
    EXPECT_EQ(driver().alerts().front().title, "提示");
    EXPECT_EQ(driver().alerts().front().message, "是否刪除此餐點?");
    answer("NO");
    EXPECT_EQ(mealsStored(1).size(), 3u);

    menuOf("第 1 餐");
    ASSERT_TRUE(tap("刪除餐點"));
    answer("YES");
    EXPECT_EQ(mealsStored(1), (engine::Json::array({{{"kcal", "200"}}, {{"kcal", "300"}}})));
    // Without a note the name and the calories share one height, so equal y values prove they
    // belong to the same row.
    EXPECT_EQ(text("第 1 餐")->y, text("200 大卡")->y);
    EXPECT_EQ(text("第 2 餐")->y, text("300 大卡")->y);
    EXPECT_FALSE(text("第 3 餐"));
    EXPECT_FALSE(text("100 大卡"));

    ASSERT_TRUE(tap("+"));
    enter("50");
    EXPECT_EQ(text("第 3 餐")->y, text("50 大卡")->y) << "the next position after the reload";
}

TEST_F(Calorie1, ADayWhoseOnlyMealIsDeletedLeavesTheList) {
    openDay({{"3/8", {"100"}}, {"3/7", {"700"}}}, 1);
    menuOf("第 1 餐");
    ASSERT_TRUE(tap("刪除餐點"));
    answer("YES");
    EXPECT_FALSE(text("第 1 餐"));
    EXPECT_TRUE(text("+"));
    // With no meals left the + moves up to the first row, at 40.
    EXPECT_EQ(plusY(), kFirstRowY);
    // Halfway down the top bar at its left end, where a tap leads back to the list.
    tapAt(20, rig.state.topBgY0 + rig.state.topBgY / 2);
    EXPECT_EQ(scene(), "calorie");
    EXPECT_FALSE(text("3/8"));
    EXPECT_EQ(stored(), (std::vector<StoredDay>{{"3/7", {"700"}}}));
}

TEST_F(Calorie1, TheMenuClosesOnItsBackdropAndGoesWithTheScene) {
    openDay({{"3/7", {"100"}}}, 1);
    menuOf("第 1 餐");
    tapAt(160, 460);
    EXPECT_FALSE(text("修改熱量"));
    menuOf("第 1 餐");
    tapAt(55, 185); // on the panel, beside its buttons
    EXPECT_TRUE(text("修改熱量"));
    EXPECT_TRUE(back());
    EXPECT_EQ(scene(), "calorie");
}

TEST_F(Calorie1, RenamingTheDayNeedsAName) {
    // Opens the second day and gives it the first day's name, so the checks can tell that the day
    // is found by its position and not by its name.
    openDay({{"3/8", {"100"}}, {"3/7", {"700"}}}, 2);
    engine::Scene* before = detailScene();
    ASSERT_TRUE(tapId("rename"));
    EXPECT_TRUE(text("請輸入名稱"));
    ASSERT_TRUE(tap("送出"));
    EXPECT_TRUE(dialogOpen()) << "an empty name does nothing";
    enter("3/8");
    EXPECT_NE(detailScene(), before) << "reloaded under the new name";
    EXPECT_FALSE(driver().focusedInput());
    EXPECT_EQ(stored(), (std::vector<StoredDay>{{"3/8", {"100"}}, {"3/8", {"700"}}}))
        << "a name already used";
    // The selection survives the reload, so the same day is shown again although two now have this
    // name.
    EXPECT_EQ(rig.state.selectCalorieData, 2);
    EXPECT_TRUE(text("700 大卡"));
}

TEST_F(Calorie1, DeletingTheDayAsksFirstThenGoesBackToTheList) {
    openDay({{"3/8", {"100"}}, {"3/7", {"700"}}}, 1);
    ASSERT_TRUE(tapId("deleteDay"));
    ASSERT_EQ(driver().alerts().size(), 1u);
    EXPECT_EQ(driver().alerts().front().title, "3/8");
    EXPECT_EQ(driver().alerts().front().message, "是否刪除此紀錄?");
    EXPECT_EQ(driver().alerts().front().buttons, (std::vector<std::string>{"NO", "YES"}));
    answer("NO");
    EXPECT_EQ(scene(), "calorie1");
    EXPECT_EQ(stored().size(), 2u);
    ASSERT_TRUE(tapId("deleteDay"));
    answer("YES");
    EXPECT_EQ(scene(), "calorie");
    EXPECT_EQ(stored(), (std::vector<StoredDay>{{"3/7", {"700"}}}));
    EXPECT_FALSE(text("3/8"));
}

TEST_F(Calorie1, StoredCaloriesThatAreNoNumberShowAsTyped) {
    openDay({{"3/7", {"abc", "12.5"}}}, 1);
    EXPECT_TRUE(text("abc 大卡"));
    tapAt(20, rig.state.topBgY0 + rig.state.topBgY / 2);
    // "abc" adds nothing to the sum: 0 + 12.5 = 12.5.
    EXPECT_TRUE(text("12.5 大卡")) << "the day's sum counts only the number";
}

TEST_F(Calorie1, WithoutADaySetItStartsANewOneInBothFiles) {
    store({{"3/6", {"600"}}});
    // An empty selection is what asks the page for a new day, so it is entered directly and not by
    // tapping a row.
    rig.state.selectCalorieData.reset();
    go("calorie1");
    EXPECT_EQ(rig.state.selectCalorieData, 1);
    EXPECT_TRUE(text("3/7"));
    // The new day goes in front without meals, and 3/6 moves from position 1 to 2.
    EXPECT_EQ(stored(), (std::vector<StoredDay>{{"3/7", {}}, {"3/6", {"600"}}}));
}

TEST_F(Calorie1, ADayThatIsNotThereLeadsBackToTheList) {
    store({{"3/6", {"600"}}});
    openList();
    // Beyond the single stored day, so unlike an empty selection it must not create anything.
    rig.state.selectCalorieData = 5;
    go("calorie1");
    EXPECT_EQ(scene(), "calorie");
    EXPECT_EQ(stored(), (std::vector<StoredDay>{{"3/6", {"600"}}}));
}

} // namespace
