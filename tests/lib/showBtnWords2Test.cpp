/*
 * Draws words into a scroll view and checks where each one lands, how it looks and what a touch on
 * it does: a tap looks the word up, while a drag scrolls the view. The draw helper fixes the
 * position and width, and the tests then find words by their drawn label, closing blank included.
 * The driver reports positions on the screen, so 60, the top of the scroll view, is taken off to
 * get the y inside its content.
 */
#include "app/lib/view/showBtnWords2.h"

#include "WebViewRig.h"
#include "app/lib/urlEncode.h"
#include "engine/widgets/ScrollView.h"

#include <gtest/gtest.h>

namespace {

// The test host measures an ASCII character 0.6 of the font size wide: at size 10 a word of four
// characters with its blank is 24 wide.
struct ShowBtnWords2 : ::testing::Test {
    // Must be declared before view, whose initializer already uses the runtime and the display of
    // the rig.
    WebViewRig rig;
    engine::ScrollView view =
        engine::newScrollView(rig.engine.runtime, rig.display().sceneLayer(), viewOptions());

    static engine::ScrollViewOptions viewOptions() {
        engine::ScrollViewOptions options;
        options.top = 60;
        options.height = 400;
        // Far more than the 400 on show, which leaves the drag test something to scroll.
        options.scrollHeight = 2000;
        return options;
    }

    // Returns the y of the last line, which is 100 as long as the text fits on one. Passing
    // nullopt as the size selects the default of 16.
    double draw(std::optional<std::string_view> text, std::optional<double> size = 10) {
        return app::showBtnWords2(rig.context, text, 8, 100, 310, view.content(), view, size);
    }
    // Expects the label exactly once. If it is missing, the empty object lets the test go on to
    // its other checks without reading from an empty list.
    testhost::FoundObject word(std::string_view label) {
        auto found = rig.driver.findText(label);
        EXPECT_EQ(found.size(), 1u) << label;
        return found.empty() ? testhost::FoundObject{} : found.front();
    }
    // The driver gives the centre of a word: "cat " is centred on 44 and 24 wide, so its left edge
    // is 32.
    double left(std::string_view label) {
        auto found = word(label);
        return found.x - found.width / 2;
    }
};

TEST_F(ShowBtnWords2, WordsStandSideBySideInTheirLook) {
    EXPECT_DOUBLE_EQ(draw("The *cat ^sat."), 100) << "one line";
    EXPECT_DOUBLE_EQ(left("The "), 8);
    EXPECT_DOUBLE_EQ(left("cat "), 32);
    EXPECT_DOUBLE_EQ(left("sat. "), 56);
    EXPECT_EQ(word("The ").fill, engine::Color::grey(0.12)) << "|0.88 - mainBgColor| in the light theme";
    EXPECT_EQ(word("cat ").fill, (engine::Color{1, 0.15, 0.15, 1}));
    EXPECT_EQ(word("sat. ").object.state().fontName, "Times-Italic");
    EXPECT_EQ(word("The ").object.state().fontName, engine::kSystemFont);
    EXPECT_DOUBLE_EQ(word("The ").y - 60, 100) << "inside the scrolling content";

    // Grey while pressed, red again when the finger moves off.
    const auto cat = word("cat ");
    // The touch is posted phase by phase, since the colour has to be read between press and
    // release.
    rig.engine.runtime.touch().post(engine::TouchPhase::began, cat.x, cat.y, 1);
    rig.driver.runUntilIdle();
    EXPECT_EQ(word("cat ").fill, engine::Color::grey(0.5));
    rig.engine.runtime.touch().post(engine::TouchPhase::moved, cat.x, cat.y + 5, 1);
    rig.engine.runtime.touch().post(engine::TouchPhase::ended, cat.x, cat.y + 30, 1);
    rig.driver.runUntilIdle();
    EXPECT_EQ(word("cat ").fill, (engine::Color{1, 0.15, 0.15, 1}));

    view.content().removeChildren();
    // The background is set before drawing, as the grey is worked out from it: |0.88 - 0.05| =
    // 0.83.
    rig.state.mainBgColor = 0.05;
    draw("Dark");
    EXPECT_NEAR(word("Dark ").fill.r, 0.83, 1e-9);
}

TEST_F(ShowBtnWords2, ABreakStartsALowerLineFurtherLeft) {
    const double last = draw("A\nB");
    // At size 10 the line step is 13.18 and the break adds 9, so the second line lies at 122.18.
    EXPECT_DOUBLE_EQ(last, 100 + 10 * 1.318 + 10 * 0.9);
    EXPECT_DOUBLE_EQ(word("B ").y - 60, last);
    // A line after a break starts 5 to the left of the given x, here 8 - 5.
    EXPECT_DOUBLE_EQ(left("B "), 3);
}

TEST_F(ShowBtnWords2, NoTextDrawsNothingAndTheSizeDefaultsTo16) {
    EXPECT_DOUBLE_EQ(draw(std::nullopt), 100);
    EXPECT_EQ(view.content().numChildren(), 0u);
    draw("Word", std::nullopt);
    EXPECT_DOUBLE_EQ(word("Word ").object.state().fontSize, 16);
}

TEST_F(ShowBtnWords2, ATapLooksTheWordUpInTheChosenDictionary) {
    draw("An apple, 113年 ___ here.");
    ASSERT_TRUE(rig.driver.tap("apple, "));
    rig.driver.runUntilIdle();
    ASSERT_TRUE(rig.open());
    // The closing blank of the label is dropped before the word is encoded.
    EXPECT_EQ(rig.page(), at(kCambridge, app::urlEncode("apple,").text())) << "punctuation included";
}

TEST_F(ShowBtnWords2, YearsAndBlanksToFillLookNothingUp) {
    draw("An apple, 113年 ___ here.");
    // The three underscores of the text are drawn as one longer run, so the tap has to ask for
    // that longer label.
    for (std::string_view label : {"113年 ", "_______________ "}) {
        ASSERT_TRUE(rig.driver.tap(label)) << label;
        rig.driver.runUntilIdle();
        EXPECT_FALSE(rig.open()) << label;
    }
}

TEST_F(ShowBtnWords2, ADragFromAWordScrollsInstead) {
    draw("Scroll from this word.");
    const auto from = word("this ");
    rig.driver.drag(from.x, from.y, from.x, from.y - 100, 300);
    rig.driver.runUntilIdle();
    // The position turns negative as the content moves up. Half of the dragged 100 is enough here,
    // which leaves the exact distance open.
    EXPECT_LT(view.contentPosition(), -50);
    EXPECT_FALSE(rig.open());
}

} // namespace
