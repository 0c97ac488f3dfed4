/*
 * Builds title bars and buttons on a Rig and checks their place, size, colours and reaction to
 * touch. Each case starts from a fresh Rig, sets theme or scale first, then calls a builder with
 * rig.context and rig.view. The builders add the background as child 0 of the view and the title
 * or arrow as child 1, and the tests reach them by that order. Touch tests run press, move and
 * release in sequence and read the colours between the steps.
 */
#include "app/lib/view/btn.h"

#include "TitleBarRig.h"

#include <cmath>
#include <string>

namespace {

using titlebar::expectColor;
using titlebar::Rig;

TEST(TopBar, FillsInsetAndBarWithThemeColourInLightThemeAndFixedBlueInDark) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        Rig rig;
        if (dark) {
            rig.useDark();
        }
        auto bar = app::addTopBar(rig.context, "國文", 160, rig.view);

        const auto found = rig.driver.describe(bar);
        // Positions are centres: 320 wide around 160 spans x 0 to 320, and 53 high around 26.5
        // spans y 0 to 53.
        EXPECT_DOUBLE_EQ(found.x, 160);
        EXPECT_DOUBLE_EQ(found.y, 26.5);
        EXPECT_DOUBLE_EQ(found.width, 320);
        EXPECT_DOUBLE_EQ(found.height, 53);
        expectColor(bar.fillColor(),
                    dark ? engine::Color::bytes(37, 53, 78) : engine::Color::bytes(89, 157, 222));

        const auto title = rig.driver.findText("國文");
        ASSERT_EQ(title.size(), 1u);
        EXPECT_DOUBLE_EQ(title[0].x, 160);
        // The title sits 10 below the centre of the bar, 26.5 + 10.
        EXPECT_DOUBLE_EQ(title[0].y, 36.5);
        expectColor(title[0].fill, engine::Color::grey(1));
        // The title lies above the bar, in the caller's group.
        EXPECT_EQ(rig.view.numChildren(), 2u);
        EXPECT_TRUE(rig.view.child(0) == bar);
    }
}

TEST(TopBar, EmptyTitleStillDrawsTheBar) {
    Rig rig;
    auto bar = app::addTopBar(rig.context, {}, 160, rig.view);
    EXPECT_FALSE(bar.isRemoved());
    // An empty title still gets its text object, so child 1 exists and code that counts on two
    // children keeps working.
    ASSERT_EQ(rig.view.numChildren(), 2u);
    EXPECT_EQ(engine::Text(rig.view.child(1).node()).text(), "");
}

// Size starts at 16 and drops 0.3 a step until the text is at most 200 wide. Thirteen characters
// at 15.4 are still 200.2 wide, so a third step is needed; sixteen at 12.7 are 203.2, so a twelfth
// is.
TEST(TopBar, LongTitlesShrinkBy0Point3UpTo20Times) {
    // Test host: a CJK character is as wide as the font size.
    const struct {
        int characters;
        double size;
    } cases[] = {
        {12, 16},   // 192 wide: fits
        {13, 15.1}, // 208 at 16; three steps bring it to 196.3
        {16, 12.4}, // 12 steps
        {30, 10},   // would need size 6.67: stops after 20 steps, still wider than 200
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.characters);
        Rig rig;
        std::string title;
        for (int i = 0; i < c.characters; ++i) {
            title += "題";
        }
        app::addTopBar(rig.context, title, 160, rig.view);
        const engine::Text text(rig.view.child(1).node());
        EXPECT_NEAR(text.fontSize(), c.size, 1e-9);
        // Compares two yes-or-no answers: thirty characters at size 10 are 300 wide, so there the
        // text is required to stay too wide.
        EXPECT_EQ(text.width() <= 200, c.characters * c.size <= 200);
    }
}

TEST(BackBtn, SitsAtTheBarsLeftEndWithArrowSizedByS) {
    Rig rig;
    rig.useHalfHeightScale(); // topBgY 16.5
    auto button = app::backBtn(rig.context, {}, rig.view);

    const auto found = rig.driver.describe(button);
    EXPECT_DOUBLE_EQ(found.x, 20);
    // 20 plus half of topBgY: 20 + 16.5 / 2.
    EXPECT_DOUBLE_EQ(found.y, 28.25);
    EXPECT_DOUBLE_EQ(found.width, 48);
    EXPECT_DOUBLE_EQ(found.height, 17.5);
    expectColor(button.shape().fillColor(), {89 / 255.0, 157 / 255.0, 222 / 255.0, 0.01});

    ASSERT_EQ(rig.view.numChildren(), 2u);
    const engine::DisplayObject arrow = rig.view.child(1);
    EXPECT_EQ(arrow.state().file, "image/btnBack.png");
    EXPECT_NEAR(arrow.state().width, 59.4, 1e-9);
    EXPECT_NEAR(arrow.state().height, 16.5 * 1.21, 1e-9);
    EXPECT_NEAR(arrow.x(), 20, 1e-9);
    // About 26.11, roughly 2 above the centre of the button, so arrow and button do not share a
    // centre.
    EXPECT_NEAR(arrow.y(), 20 + 16.5 / 2.32 - 1, 1e-9);
    EXPECT_DOUBLE_EQ(arrow.alpha(), 0.98);
}

TEST(BackBtn, ReleaseOnTheButtonCallsBackAndReleaseOutsideDoesNot) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        Rig rig;
        if (dark) {
            rig.useDark();
        }
        int released = 0;
        auto button = app::backBtn(
            rig.context, [&](const engine::ButtonEvent&) { ++released; }, rig.view);
        // A live handle: later reads of face see the pressed and restored colours.
        const engine::DisplayObject face = button.shape();

        // Through the arrow picture, which takes no touch of its own.
        rig.driver.tapAt(20, 36);
        EXPECT_EQ(released, 1);

        rig.press(20, 36);
        // The pressed face takes the grey opposite to the background: a background of 1 gives
        // black, 0.05 gives 0.95.
        expectColor(face.fillColor(), engine::Color::grey(std::abs(1 - rig.state.mainBgColor), 0.2));
        // With a width of 48 around x 20 the button ends at 44, so 200 is well outside. The colour
        // returns while the finger is still down.
        rig.moveTo(200, 36);
        EXPECT_DOUBLE_EQ(face.fillColor().a, 0.01);
        rig.release(200, 36);
        // Still the one call from the tap above.
        EXPECT_EQ(released, 1);
        EXPECT_DOUBLE_EQ(face.fillColor().a, 0.01);
    }
}

TEST(Btn1, ColoursInBothThemesAndWhilePressed) {
    const struct {
        double mainBgColor;
        double labelGrey;
    } cases[] = {{1, 1}, {0.05, 0.8525}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mainBgColor);
        Rig rig;
        rig.state.mainBgColor = c.mainBgColor;
        int released = 0;
        auto button = app::btn1(
            rig.context, "確 認", 100, 300, 80, 29, [&](const engine::ButtonEvent&) { ++released; },
            rig.view);
        const engine::DisplayObject face = button.shape();
        const auto label = rig.driver.topmostVisibleText("確 認");
        ASSERT_TRUE(label);
        EXPECT_EQ(face.kind(), engine::Kind::roundedRect);
        EXPECT_DOUBLE_EQ(face.state().cornerRadius, 5);
        expectColor(face.fillColor(), {89 / 255.0, 157 / 255.0, 222 / 255.0, 0.8});
        EXPECT_NEAR(label->fill.r, c.labelGrey, 1e-9);
        EXPECT_EQ(label->object.state().fontName, engine::kSystemFontBold);

        rig.press(100, 300);
        // Each channel becomes half the square root of its resting value, so red goes from 0.349
        // to about 0.295, and alpha falls from 0.8 to 0.6.
        expectColor(face.fillColor(), {std::sqrt(89 / 255.0) * 0.5, std::sqrt(157 / 255.0) * 0.5,
                                       std::sqrt(222 / 255.0) * 0.5, 0.6});
        // Read from label->object, because label->fill holds the colour from when the text was
        // found.
        expectColor(label->object.fillColor(), engine::Color::grey(1));
        rig.release(100, 300);
        EXPECT_EQ(released, 1);
        EXPECT_NEAR(label->object.fillColor().r, c.labelGrey, 1e-9);
    }
}

TEST(Buttons, HeightFollowsSWidthDoesNot) {
    Rig rig;
    rig.useHalfHeightScale();
    auto themed = app::btn1(rig.context, "A", 160, 200, 80, 30, {}, rig.view);
    auto coloured = app::btnColor(rig.context, "B", 160, 300, 90, 40, 1, 0, 0, {}, rig.view);
    EXPECT_DOUBLE_EQ(rig.driver.describe(themed.shape()).width, 80);
    // The height is halved, 30 to 15 here and 40 to 20 below, while the given y of 300 stays as it
    // is.
    EXPECT_DOUBLE_EQ(rig.driver.describe(themed.shape()).height, 15);
    EXPECT_DOUBLE_EQ(rig.driver.describe(coloured.shape()).width, 90);
    EXPECT_DOUBLE_EQ(rig.driver.describe(coloured.shape()).height, 20);
    EXPECT_DOUBLE_EQ(rig.driver.describe(coloured).y, 300);
}

TEST(BtnColor, CallersColourDarkensWhilePressedLabelStaysWhite) {
    Rig rig;
    int released = 0;
    auto button = app::btnColor(
        rig.context, "送出", 160, 240, 100, 40, 0.5, 0.25, 1, [&](const engine::ButtonEvent&) { ++released; },
        rig.view);
    const engine::DisplayObject face = button.shape();
    expectColor(face.fillColor(), {0.5, 0.25, 1, 1});
    rig.press(160, 240);
    // Pressing multiplies the three channels by 0.8 and leaves alpha at 1.
    expectColor(face.fillColor(), {0.4, 0.2, 0.8, 1});
    expectColor(rig.driver.findText("送出")[0].fill, engine::Color::grey(1));
    rig.release(160, 240);
    // The caller's exact colour comes back, so repeated presses do not darken the button further.
    expectColor(face.fillColor(), {0.5, 0.25, 1, 1});
    EXPECT_EQ(released, 1);
}

} // namespace
