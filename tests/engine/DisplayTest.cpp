/*
 * Drives the display tree of a runtime that runs on the test host and checks what its handles
 * report afterwards. Objects are made through the display, placed in groups and changed through
 * handles, then read back as values, bounds, child order, a frozen capture or the driver's
 * description. The fixture is built anew for each test, so nothing carries over between them.
 * Expected text sizes rest on how the test host measures characters.
 */
#include "engine/display/Node.h"
#include "hosts/test/Driver.h"
#include "hosts/test/TestHost.h"

#include <gtest/gtest.h>

namespace {

using engine::DisplayObject;

// The display reference points into the rig, so the rig must stay declared first: members are
// initialised in that order.
struct DisplayTest : ::testing::Test {
    testhost::TestEngine rig;
    engine::Display& display = rig.runtime.display();
};

TEST_F(DisplayTest, RemovedObjectIsInertAndKeepsItsLastValues) {
    auto group = display.newGroup();
    auto rect = display.newRect(group, 10, 20, 30, 40);
    rect.setFillColor(0.5, 0.25, 0, 0.8);
    // Only the group is removed by hand; the rect must go with it, and its own handle must notice.
    group.removeSelf();
    EXPECT_TRUE(rect.isRemoved());
    rect.setX(99);
    rect.setFillColor(1, 1, 1);
    rect.setAlpha(0);
    EXPECT_DOUBLE_EQ(rect.x(), 10);
    EXPECT_EQ(rect.fillColor(), (engine::Color{0.5, 0.25, 0, 0.8}));
    // Alpha was never set while the rect was alive, so 1 is the default, and the 0 given after
    // removal did not take.
    EXPECT_DOUBLE_EQ(rect.alpha(), 1);
    EXPECT_FALSE(rect.setProperty("y", 5));

    // Putting things into a removed group leaves them inert too.
    auto late = display.newRect(group, 0, 0, 1, 1);
    EXPECT_TRUE(late.isRemoved());
    // Unlike the rect above, this one starts alive outside the group and becomes removed by the
    // insertion.
    auto moved = display.newRect({}, 0, 0, 1, 1);
    group.insert(moved);
    EXPECT_TRUE(moved.isRemoved());
}

TEST_F(DisplayTest, RemoveChildrenEmptiesAGroupWhoseChildrenNoHandleKeeps) {
    auto group = display.newGroup();
    auto inner = display.newGroup(group);
    display.newRect(inner, 0, 0, 1, 1);
    display.newRect(group, 0, 0, 1, 1); // held by the tree alone
    // Drops the last outside handle, so removeChildren has to cope with children that nothing but
    // the tree owns.
    inner = {};
    group.removeChildren();
    EXPECT_EQ(group.numChildren(), 0u);
    // Emptying a group is not removing it: it stays alive and takes new children.
    EXPECT_FALSE(group.isRemoved());
    display.newRect(group, 0, 0, 1, 1);
    EXPECT_EQ(group.numChildren(), 1u);
}

TEST_F(DisplayTest, InsertionOrderIsDrawingOrderAndCanBeChanged) {
    auto group = display.newGroup();
    auto a = display.newRect(group, 0, 0, 1, 1);
    auto b = display.newRect(group, 0, 0, 1, 1);
    auto c = display.newRect(group, 0, 0, 1, 1);
    // Reads the children from index 0, the one drawn first and so furthest back, to the last,
    // which is drawn on top.
    auto order = [&] {
        std::vector<DisplayObject> children;
        for (std::size_t i = 0; i < group.numChildren(); ++i) {
            children.push_back(group.child(i));
        }
        return children;
    };
    EXPECT_EQ(order(), (std::vector<DisplayObject>{a, b, c}));
    a.toFront();
    EXPECT_EQ(order(), (std::vector<DisplayObject>{b, c, a}));
    c.toBack();
    EXPECT_EQ(order(), (std::vector<DisplayObject>{c, b, a}));
    // Indexes count from 0: with c, b, a in the group, a leaves the end and lands at 1, giving c,
    // a, b.
    group.insert(1, a);
    EXPECT_EQ(order(), (std::vector<DisplayObject>{c, a, b}));
    auto other = display.newGroup();
    other.insert(a); // moving to another group takes it out of the first
    EXPECT_EQ(order(), (std::vector<DisplayObject>{c, b}));
    EXPECT_EQ(a.parent(), other);
    // The group now sits inside the other one, so the next insertion would close a loop in the
    // tree. It is ignored, and the other group keeps the overlay layer as its parent, where a
    // group made without a parent starts.
    other.insert(group);
    group.insert(other); // a group cannot go inside itself
    EXPECT_EQ(other.parent(), display.overlayLayer());
}

TEST_F(DisplayTest, MissingImageGivesAnEmptyHandleAndNaturalSizeComesFromTheHost) {
    // The host knows just this one image, so a different path stands for a missing file. Giving a
    // size, as the second call below does, must not turn a missing file into an object.
    rig.host.setImage("images/card.png", 64, 32);
    EXPECT_FALSE(display.newImage({}, "images/nothing.png"));
    EXPECT_FALSE(display.newImage({}, "images/nothing.png", 10, 10));
    auto natural = display.newImage({}, "images/card.png");
    ASSERT_TRUE(natural);
    EXPECT_DOUBLE_EQ(natural.width(), 64);
    EXPECT_DOUBLE_EQ(natural.height(), 32);
    auto sized = display.newImage({}, "images/card.png", 10, 20);
    EXPECT_DOUBLE_EQ(sized.width(), 10);
    // An empty handle is as harmless as a removed one.
    DisplayObject empty;
    empty.setX(5);
    empty.removeSelf();
    EXPECT_DOUBLE_EQ(empty.x(), 0);
}

// The numbers follow the test host's measure: a narrow character is 0.6 of the font size wide, a
// wide one the full size, and a line is 1.2 times the size high.
TEST_F(DisplayTest, TextIsMeasuredByTheHostAndRemeasuredOnChange) {
    engine::TextOptions options;
    options.text = "ab中文";
    options.fontSize = 10;
    auto text = display.newText({}, options);
    EXPECT_DOUBLE_EQ(text.width(), 2 * 6 + 2 * 10);
    EXPECT_DOUBLE_EQ(text.height(), 12);
    // The longest line decides the width, three wide characters at 10 each, while two lines of 12
    // make the height. Doubling the font size below doubles that height to 48.
    text.setText("第一行\n二");
    EXPECT_DOUBLE_EQ(text.width(), 30);
    EXPECT_DOUBLE_EQ(text.height(), 24);
    text.setFontSize(20);
    EXPECT_DOUBLE_EQ(text.height(), 48);

    options.text = "一二三四五六七";
    options.width = 25; // two wide characters a line
    auto wrapped = display.newText({}, options);
    // The width stays at the 25 asked for, not the 20 that two characters fill. Seven characters
    // at two a line need four lines.
    EXPECT_DOUBLE_EQ(wrapped.width(), 25);
    EXPECT_DOUBLE_EQ(wrapped.height(), 4 * 12);
}

TEST_F(DisplayTest, ContentBoundsComposeAnchorsScalesAndGroups) {
    auto group = display.newGroup();
    group.setPosition(100, 50);
    auto rect = display.newRect(group, 10, 10, 20, 10);
    rect.setAnchor(1, 0);
    rect.setScale(2, 3);
    // The anchor point lies at 100 + 10 across and 50 + 10 down. Anchor (1, 0) puts the right top
    // corner there, and the scaled size is 40 by 30, so the box runs from 70 to 110 and from 60 to
    // 90.
    const auto box = rect.contentBounds();
    EXPECT_DOUBLE_EQ(box.xMin, 70);
    EXPECT_DOUBLE_EQ(box.xMax, 110);
    EXPECT_DOUBLE_EQ(box.yMin, 60);
    EXPECT_DOUBLE_EQ(box.yMax, 90);
    // Goes back the same way, measured from the anchor point and divided by the scale: (100 - 110)
    // / 2 is -5 and (75 - 60) / 3 is 5.
    const auto local = rect.contentToLocal({100, 75});
    EXPECT_DOUBLE_EQ(local.x, -5);
    EXPECT_DOUBLE_EQ(local.y, 5);
    EXPECT_DOUBLE_EQ(group.width(), 40);

    auto line = display.newLine(group, 0, 0, 10, 0);
    line.append(10, 30);
    EXPECT_DOUBLE_EQ(line.height(), 30);
}

TEST_F(DisplayTest, RemovingAGroupListenerThatCapturesItsOwnHandleLeaksNothing) {
    // Runs under LeakSanitizer: a listener holding the handle of the group around it would be a
    // reference cycle if removal kept listeners.
    auto group = display.newGroup();
    auto button = display.newRect(group, 0, 0, 10, 10);
    button.addTouchListener([group](const engine::TouchEvent&) { return group.isVisible(); });
    // The getter and setter hold the group's handle too, so removal has to let go of defined
    // properties as well as listeners.
    group.defineProperty(
        "offset", [group] { return group.y(); }, [group](double v) { group.setY(v); });
    group.removeSelf();
    EXPECT_FALSE(button.hasTouchListeners());
}

TEST_F(DisplayTest, PropertiesByNameCoverShapesAndMasks) {
    auto circle = display.newCircle({}, 0, 0, 5);
    EXPECT_TRUE(circle.setProperty("radius", 8));
    EXPECT_DOUBLE_EQ(circle.width(), 16);
    EXPECT_FALSE(circle.setProperty("noSuchThing", 1));
    // Mask properties have no value until a mask is set; the same circle answers for maskScaleY
    // further down.
    EXPECT_FALSE(circle.property("maskX").has_value());
    engine::MaskState mask;
    mask.file = "images/mask.png";
    mask.width = 100;
    mask.height = 50;
    circle.setMask(mask);
    circle.setMaskScale(0.5, 2);
    EXPECT_DOUBLE_EQ(circle.property("maskScaleY").value_or(0), 2);
    auto rect = display.newRect({}, 0, 0, 10, 10);
    rect.setVertexOffset(3, -2, 4);
    // Vertex 3 was moved by (-2, 4), so its y offset is 4.
    EXPECT_DOUBLE_EQ(rect.state().vertexOffsets[3].y, 4);
    // Alpha above 1 is clamped, not stored as given.
    rect.setAlpha(1.7);
    EXPECT_DOUBLE_EQ(rect.alpha(), 1);
}

TEST_F(DisplayTest, AScreenCaptureKeepsWhatWasDrawnThen) {
    display.setDefaultBackground(engine::Color{0, 0, 1, 1});
    auto shown = display.newRect(display.sceneLayer(), 10, 20, 30, 40);
    auto hidden = display.newRect(display.sceneLayer(), 0, 0, 5, 5);
    hidden.setVisible(false);
    auto capture = display.newScreenCapture({});
    // Moving one rect and adding another after the capture shows that it holds its own copy of the
    // tree, not a view of the live one.
    shown.setX(99);
    display.newRect(display.sceneLayer(), 1, 1, 1, 1);

    ASSERT_TRUE(capture.state().capture);
    const engine::ScreenCapture& frozen = *capture.state().capture;
    EXPECT_EQ(frozen.background, (engine::Color{0, 0, 1, 1}));
    EXPECT_DOUBLE_EQ(capture.width(), 320);
    EXPECT_DOUBLE_EQ(capture.height(), 480);
    // Child 0 of the stage is the scene layer, where the rects were made; child 1 is checked below
    // for the capture object.
    const auto& scenes = frozen.stage->children.at(0);
    ASSERT_EQ(scenes->children.size(), 1U) << "the hidden rect and the later one are not in it";
    EXPECT_DOUBLE_EQ(scenes->children[0]->state.x, 10) << "a later move does not show";
    EXPECT_EQ(frozen.stage->children.at(1)->children.size(), 0U) << "nor the capture itself";
}

TEST_F(DisplayTest, AFillColourEndsAGradient) {
    auto rect = display.newRect({}, 0, 0, 10, 10);
    const engine::Gradient across{{1, 1, 1, 1}, {1, 0, 0, 1}, engine::GradientDirection::right};
    rect.setFillGradient(across);
    EXPECT_EQ(rect.fillGradient(), across);
    // A plain colour replaces the gradient, so the getter comes back empty instead of reporting a
    // fill no longer in use.
    rect.setFillColor(0, 1, 0);
    EXPECT_FALSE(rect.fillGradient());
}

TEST_F(DisplayTest, DriverDescribesWhatIsDrawnWhereAndWhetherItShows) {
    testhost::Driver driver(rig.runtime);
    auto group = display.newGroup();
    group.setAlpha(0.5);
    engine::TextOptions options;
    options.text = "提示";
    options.x = 160;
    options.y = 100;
    options.fontSize = 20;
    auto title = display.newText(group, options);
    title.setFillColor(1, 0, 0);
    title.setId("title");
    auto found = driver.findId("title");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_DOUBLE_EQ(found[0].x, 160);
    // Two wide characters at size 20 make 40. The alpha below is the product through the groups,
    // 0.5 times the title's own 1.
    EXPECT_DOUBLE_EQ(found[0].width, 40);
    EXPECT_DOUBLE_EQ(found[0].alpha, 0.5);
    EXPECT_EQ(found[0].fill, (engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(found[0].visible);

    engine::MaskState clip;
    clip.width = 320;
    clip.height = 100; // rows 0..50 of the group show
    group.setMask(clip);
    // The title is centred at y 100, well below row 50 where the mask ends, so it does not count
    // as visible.
    EXPECT_FALSE(driver.topmostVisibleText("提示"));
    // The mask goes first, so that the hidden group alone explains the empty result. Finding by
    // text still returns the hidden title.
    group.clearMask();
    group.setVisible(false);
    EXPECT_TRUE(driver.visibleTexts().empty());
    EXPECT_EQ(driver.findText("提示").size(), 1u);
}

} // namespace
