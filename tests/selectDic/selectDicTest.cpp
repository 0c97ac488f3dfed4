/*
 * Drives the dictionary switch scene through a test rig. Each test starts on the scene "first",
 * enters "selectDic", taps by label or by fixed position, and then compares what is drawn with
 * what the key store holds. A tap on a row's label changes the choice, while a tap at the preview
 * position opens a page and leaves the choice alone. A key must be written before the visit that
 * should show it, because the scene takes its ticks from the keys when it is built.
 */
#include "app/lib/dictionaryLookUp.h"
#include "app/setting/view/PlaceholderScene.h"
#include "app/startup/view/registerScenes.h"
#include "lib/WebViewRig.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr double kPreviewX = 240;
constexpr double kCheckBoxX = 296;

// The dictionary switch under a title bar 20 + 33 high, reached from the scene "first".
struct SelectDic : ::testing::Test {
    WebViewRig rig;

    // The scenes are registered before the first go(). "first" is a placeholder that gives the
    // back button a scene to return to.
    SelectDic() {
        app::registerScenes(rig.context);
        rig.engine.runtime.scenes().define(
            "first", [this] { return std::make_unique<app::PlaceholderScene>(rig.context, "first"); });
        rig.go("first");
    }
    void visit() { rig.go("selectDic"); }
    // The middle of row n (1 to 5), the list starting under the title bar.
    static double rowY(int n) { return 53 + 60 * (n - 0.5); }
    // Rows are 60 high from 53 down, so row 1 has its middle at 83 and row 5 at 323. The fifth row
    // ends at 353, and the check box at 413 lies one row height below that.
    static double checkBoxY() { return 53 + 60 * 6; }

    // The row the tick stands on, 0 when it is hidden.
    int tickedRow() const {
        const auto tick = rig.driver.findId("dictionaryTick");
        if (tick.empty() || !tick.front().visible)
            return 0;
        for (int n = 1; n <= 5; ++n) {
            // Exact comparison of doubles works here because these heights are whole numbers: row
            // 2 gives 53 + 60 * 1.5 = 143.
            if (tick.front().y == rowY(n))
                return n;
        }
        // A visible tick off every row's middle gives -1, so it can't pass for a hidden one.
        return -1;
    }
    bool autoInputTicked() const {
        const auto tick = rig.driver.findId("autoInputTick");
        return !tick.empty() && tick.front().visible;
    }
    void preview(int n) {
        rig.driver.tapAt(kPreviewX, rowY(n));
        rig.driver.runUntilIdle();
    }
};

TEST_F(SelectDic, AFirstVisitChoosesCambridgeAndTicksIt) {
    visit();
    EXPECT_EQ(rig.chosen(), "1");
    EXPECT_EQ(tickedRow(), 1);
    EXPECT_TRUE(autoInputTicked()) << "automatic filling starts on";
    EXPECT_TRUE(rig.driver.topmostVisibleText("切換字典"));
    for (std::string_view label : app::kDictionaryLabels)
        EXPECT_TRUE(rig.driver.topmostVisibleText(label)) << label;
    EXPECT_EQ(rig.state.previousPage, "dicOnline");
    EXPECT_TRUE(rig.printed("Scene : selectDic"));
    EXPECT_EQ(rig.driver.existingScenes(), std::vector<std::string>{"selectDic"}) << "the scene before goes";
}

TEST_F(SelectDic, TheTickFollowsTheStoredChoice) {
    struct Case {
        std::string stored;
        int ticked;
    };
    // Only 1 to 5 have a row. "9" and a text hide the tick, and both stay stored as they were
    // instead of being replaced by the first visit's "1".
    for (const auto& c : std::vector<Case>{{"3", 3}, {"5", 5}, {"9", 0}, {"英文", 0}}) {
        rig.keys.writeKey(app::keys::kSelectDic, c.stored);
        visit();
        EXPECT_EQ(tickedRow(), c.ticked) << c.stored;
        EXPECT_EQ(rig.chosen(), c.stored) << "a visit changes no choice made";
        // Leaving lets the next round's visit build the scene from the newly written key.
        rig.go("first");
    }
}

TEST_F(SelectDic, ATapOnARowMovesTheTickThereAndStoresIt) {
    visit();
    // The tick starts on row 1 and no row follows itself, so each tap has to move it.
    for (int n : {4, 2, 5, 1, 3}) {
        ASSERT_TRUE(rig.driver.tap(app::kDictionaryLabels[static_cast<std::size_t>(n - 1)]));
        EXPECT_EQ(rig.chosen(), std::to_string(n));
        EXPECT_EQ(tickedRow(), n);
    }
}

TEST_F(SelectDic, ADragFromARowScrollsAndLeavesTheTick) {
    visit();
    // Row 4 spans 233 to 293 and the drag runs from 283 to 243. Press and release both fall on the
    // row, so only the movement tells this from a tap.
    rig.driver.drag(160, rowY(4) + 20, 160, rowY(4) - 20, 200); // within the row
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.chosen(), "1");
    EXPECT_EQ(tickedRow(), 1);
}

TEST_F(SelectDic, APreviewOpensTheServicesLookUpOfTheSampleWord) {
    struct Case {
        int service;
        int language;
        std::string address;
    };
    for (const auto& c : std::vector<Case>{
             {1, 0, at(kCambridge, "preview")},
             {1, 1, at(kCambridgeSimplified, "preview")},
             {2, 0, "https://dictcn.test/big5/preview"},
             {2, 1, "https://dictcn.test/preview"},
             {3, 0, "https://yahoo.test/search?p=preview"},
             {4, 0, "https://oxford.test/definition/english/preview"},
             {5, 0, at(kTranslate, "preview")},
             {5, 1, "https://translate.test/?hl=zh-CN#en/zh-CN/preview"},
         }) {
        // The language is read for the look-up, so it is written before the visit. Services 1, 2
        // and 5 have a different address for language 1.
        rig.keys.writeKey(app::keys::kLanguage, c.language);
        visit();
        preview(c.service);
        ASSERT_TRUE(rig.open()) << c.service;
        EXPECT_EQ(rig.page(), c.address) << c.service << " language " << c.language;
        EXPECT_EQ(rig.chosen(), "1") << "a preview chooses nothing";
        EXPECT_EQ(tickedRow(), 1);
        rig.tapBar(WebViewRig::kCloseX);
        EXPECT_FALSE(rig.open());
        EXPECT_EQ(rig.driver.currentScene(), "selectDic");
        rig.go("first");
    }
}

TEST_F(SelectDic, APreviewsChooserOpensThePickedServicesOwnPage) {
    visit();
    preview(2);
    rig.tapBar(WebViewRig::kDictionaryX);
    // Unlike the preview itself, picking in the page's chooser stores the choice, and it opens the
    // service's front page without the sample word.
    rig.pick(4);
    EXPECT_EQ(rig.page(), "https://oxford.test");
    EXPECT_EQ(rig.chosen(), "4");
}

TEST_F(SelectDic, TheCheckBoxSwitchesAutomaticFillingOffAndOn) {
    visit();
    rig.driver.tapAt(kCheckBoxX, checkBoxY());
    EXPECT_FALSE(autoInputTicked());
    // The key is inverted: "1" means automatic filling is off, "0" that it is on.
    EXPECT_EQ(rig.keyFile(app::keys::kAutoInputMyWords), "1");
    rig.driver.tapAt(kCheckBoxX, checkBoxY());
    EXPECT_TRUE(autoInputTicked());
    EXPECT_EQ(rig.keyFile(app::keys::kAutoInputMyWords), "0");

    rig.keys.writeKey(app::keys::kAutoInputMyWords, 1);
    rig.go("first");
    visit();
    EXPECT_FALSE(autoInputTicked()) << "built afresh from the key";
}

TEST_F(SelectDic, TheBackButtonReturnsToTheSceneBefore) {
    visit();
    // 36.5 is the middle of the title bar: 20 + 33 / 2.
    rig.driver.tapAt(20, 36.5);
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "first");
}

TEST_F(SelectDic, TheBackKeyClosesAPreviewAndLeavesTheSwitchAsItWas) {
    visit();
    preview(3);
    // The open preview takes the first press, so the scene underneath stays.
    EXPECT_TRUE(rig.driver.pressKey("back"));
    rig.driver.runUntilIdle();
    EXPECT_FALSE(rig.open());
    EXPECT_EQ(rig.driver.currentScene(), "selectDic");
    EXPECT_EQ(tickedRow(), 1);
}

} // namespace
