/*
 * Drives the subject picker, both through a normal launch and over a hand-made subject list, and
 * checks what it stores and where it leads. A pick is written to the select0 key before the home
 * scene level0 comes up, because that scene sends a user without a stored subject back here.
 * FullDisk makes writes fail for as long as it lives, which is how the tests reach the paths where
 * a pick cannot be kept.
 */
#include "app/startup/CustomBanks.h"
#include "app/startup/view/registerScenes.h"
#include "level0/HomeRig.h"
#include "support/FullDisk.h"

#include <gtest/gtest.h>

namespace {

// The order matters: the first-run test compares it with the texts on screen, row by row.
const std::vector<std::string> kSubjects = {"國文", "英文", "數學(A)", "數學(B)", "社會", "自然", "自訂題庫"};

// The picker shown straight away over a hand-made edition record.
struct PickerRig : HomeRig {
    explicit PickerRig(std::vector<std::string> subjects, std::string stored) {
        // State, key and scenes are all set up before go, since the picker uses them as soon as it
        // is shown. The stored subject goes into both the state and the key file, so the two agree
        // as they would after a real pick.
        state.editionRecord = app::editionRecordOf(app::Edition::Veltrano);
        app::completeEditionRecord(state.editionRecord);
        state.editionRecord.input_titleText = std::move(subjects);
        state.topBgY = 33;
        state.select0 = stored;
        keys.writeKey(keys::kSelect0, stored);
        app::registerScenes(context);
        go("covermenu");
    }
};

std::vector<std::string> readable(const HomeRig& rig) {
    std::vector<std::string> texts;
    for (auto& text : rig.driver.visibleTexts())
        if (!text.empty())
            texts.push_back(text);
    return texts;
}

void tapBackButton(HomeRig& rig) {
    // Aims at the left end of the title bar, half way down it.
    rig.driver.tapAt(20, rig.state.topBgY0 + rig.state.topBgY / 2);
    rig.driver.runUntilIdle();
}

TEST(Covermenu, FirstRunListsEverySubjectWithNoMarkAndNoWayBack) {
    HomeRig rig;
    rig.launch();
    ASSERT_EQ(rig.driver.currentScene(), "covermenu");
    std::vector<std::string> expected = {"Veltrano"};
    expected.insert(expected.end(), kSubjects.begin(), kSubjects.end());
    EXPECT_EQ(readable(rig), expected);
    EXPECT_EQ(rig.state.previousPage, "level0");

    tapBackButton(rig);
    // With no subject stored there is nothing to go back to, so the tap is ignored.
    EXPECT_EQ(rig.driver.currentScene(), "covermenu");

    rig.pick("社會");
    EXPECT_EQ(rig.keyFile(keys::kSelect0), "社會");
    EXPECT_EQ(rig.state.select0, "社會");
    EXPECT_EQ(rig.driver.currentScene(), "level0");
    EXPECT_TRUE(rig.driver.topmostVisibleText("單選題"));
    EXPECT_TRUE(rig.driver.topmostVisibleText("混合題"));
}

TEST(Covermenu, StoredSubjectIsMarkedAndTheBackButtonKeepsIt) {
    HomeRig rig;
    rig.keys.writeKey(keys::kSelect0, "英文");
    rig.launch();
    rig.go("covermenu");
    // The band lies in the second row only.
    int bands = 0;
    for (const auto& text : kSubjects) {
        auto row = rig.driver.topmostVisibleText(text);
        ASSERT_TRUE(row);
        const auto group = row->object.parent();
        // The mark is a rectangle in the row's own group, in the theme colour at 0.2 alpha.
        // Looking for that exact fill tells it from other rectangles in the row.
        const engine::Color band{rig.state.rgb1, rig.state.rgb2, rig.state.rgb3, 0.2};
        bool banded = false;
        for (std::size_t i = 0; i < group.numChildren(); ++i)
            banded =
                banded || (group.child(i).kind() == engine::Kind::rect && group.child(i).fillColor() == band);
        bands += banded ? 1 : 0;
        EXPECT_EQ(banded, text == "英文") << text;
    }
    EXPECT_EQ(bands, 1);

    tapBackButton(rig);
    EXPECT_EQ(rig.driver.currentScene(), "level0");
    EXPECT_EQ(rig.keyFile(keys::kSelect0), "英文");
}

TEST(Covermenu, OnePickPerTouchWhetherTappedOrHeld) {
    // If a hold and its release each made a pick, level0 would be shown a third time.
    for (double holdMs : {0.0, 300.0}) {
        HomeRig rig;
        rig.launch();
        if (holdMs == 0)
            ASSERT_TRUE(rig.driver.tap("英文"));
        else
            ASSERT_TRUE(rig.driver.pressAndHold("英文", holdMs));
        rig.driver.runUntilIdle();
        EXPECT_EQ(rig.timesShown("level0"), 2) << holdMs; // launch, then the pick
        EXPECT_EQ(rig.driver.currentScene(), "level0") << holdMs;
        EXPECT_EQ(rig.keyFile(keys::kSelect0), "英文") << holdMs;
    }
}

TEST(Covermenu, OpensScrolledToAStoredSubjectPastTheEighthRow) {
    std::vector<std::string> many;
    for (int i = 1; i <= 14; ++i)
        many.push_back("科目" + std::to_string(i));
    const double listTop = 33 + 0.5;
    for (int stored : {8, 9, 12}) {
        PickerRig rig(many, "科目" + std::to_string(stored));
        rig.driver.advance(100);
        auto first = rig.driver.findText("科目1");
        auto storedRow = rig.driver.topmostVisibleText("科目" + std::to_string(stored));
        ASSERT_TRUE(storedRow) << stored;
        // Up to row 8 the list stays unscrolled, so the first subject has its centre at 33.5 + 22
        // = 55.5. From row 9 on the stored subject itself is scrolled to that place.
        if (stored <= 8) {
            ASSERT_FALSE(first.empty());
            EXPECT_NEAR(first.back().y, listTop + 22, 1e-6) << stored;
        } else {
            EXPECT_NEAR(storedRow->y, listTop + 22, 1e-6) << stored;
        }
    }
}

TEST(Covermenu, ALoneSubjectIsPickedUnseen) {
    PickerRig rig({"自訂題庫"}, "Veltrano");
    EXPECT_EQ(rig.driver.currentScene(), "covermenu");
    EXPECT_GT(rig.driver.findText("自訂題庫").front().x, 320); // moved out of sight
    // 99 ms and then 1 ms pin the delay before the automatic pick at exactly 100 ms.
    rig.driver.advance(99);
    EXPECT_EQ(rig.driver.currentScene(), "covermenu");
    rig.driver.advance(1);
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "level0");
    EXPECT_EQ(rig.keyFile(keys::kSelect0), "自訂題庫");
}

// On an empty folder that takes no write, a pick cannot be stored; the home scene would only send
// the user back, so the picker stays and says so, and a pick once there is room goes through.
TEST(Covermenu, APickThatCannotBeStoredStaysAndSaysSo) {
    HomeRig rig;
    {
        FullDisk full;
        rig.launch();
        ASSERT_EQ(rig.driver.currentScene(), "covermenu");
        // Counted after launch, which has already shown the home scene once, so only a detour
        // caused by the pick would raise it.
        const int homeVisits = rig.timesShown("level0");
        rig.pick("社會");
        EXPECT_EQ(rig.driver.currentScene(), "covermenu");
        EXPECT_TRUE(rig.printed("toast: 科目無法儲存，請再試一次"));
        EXPECT_EQ(rig.timesShown("level0"), homeVisits) << "no trip to the home scene and back";
    }
    rig.pick("社會");
    EXPECT_EQ(rig.driver.currentScene(), "level0");
    EXPECT_TRUE(rig.driver.topmostVisibleText("單選題"));
}

TEST(Covermenu, ALoneSubjectThatCannotBeStoredShowsThePicker) {
    PickerRig rig({"自訂題庫"}, "Veltrano");
    {
        // Has to cover the 100 ms mark, as the automatic pick tries its write then.
        FullDisk full;
        rig.driver.advance(100);
        rig.driver.runUntilIdle();
    }
    EXPECT_EQ(rig.driver.currentScene(), "covermenu");
    EXPECT_TRUE(rig.printed("toast: 科目無法儲存，請再試一次"));
    // The tolerance accepts x from 0 to 320, the whole width of the screen; while hidden, the text
    // stands beyond 320.
    EXPECT_NEAR(rig.driver.findText("自訂題庫").front().x, 160, 160) << "back in sight";
    rig.pick("自訂題庫");
    EXPECT_EQ(rig.driver.currentScene(), "level0");
}

// A subject already stored needs no write to be kept.
TEST(Covermenu, PickingTheStoredSubjectNeedsNoRoom) {
    PickerRig rig(kSubjects, "英文");
    // Created after the rig, whose constructor still has to write the stored subject.
    FullDisk full;
    rig.pick("英文");
    EXPECT_EQ(rig.driver.currentScene(), "level0");
    EXPECT_FALSE(rig.printed("toast: 科目無法儲存，請再試一次"));
}

} // namespace
