/*
 * Checks three ways of telling the user something: a toast above all scenes, a hint bubble drawn
 * into a given group, and a dialog with NO and YES. Each case builds a rig, calls the function and
 * reads the drawn objects back through the driver, which also moves the clock, so fades and
 * removals are tested at exact times. Layout cases use a vertical scale of half the horizontal
 * one, which separates sizes that follow s from those that do not. The dialog cases also follow
 * touches, because the dialog must keep them from the scene below.
 */
#include "app/lib/view/alert.h"

#include "TitleBarRig.h"

#include <string>
#include <vector>

namespace {

using titlebar::expectColor;
using titlebar::Rig;

bool shows(const Rig& rig, std::string_view text) {
    return rig.driver.topmostVisibleText(text).has_value();
}

// The face of the dialog button under a point (its label lies above it and takes no touch).
engine::DisplayObject buttonFaceAt(Rig& rig, double x, double y) {
    // The panel is drawn from a picture and the backdrop lies behind it, so the first rounded
    // rectangle met under a button's label is taken as its face.
    for (const auto& object : rig.runtime().touch().hitTest(x, y)) {
        if (object.kind() == engine::Kind::roundedRect) {
            return object;
        }
    }
    // An empty object tells the caller that no face was found at the point.
    return {};
}

// A scene whose only content is a label that leads to the other scene.
class LabelScene : public engine::Scene {
  public:
    LabelScene(engine::Runtime& runtime, std::string label) : runtime_(runtime), label_(std::move(label)) {}
    // Runs once for each phase. The label is made before the scene appears, and the scene left
    // behind is removed in the later phase, so its objects are really gone after a change.
    void show(engine::ScenePhase phase) override {
        if (phase == engine::ScenePhase::will) {
            runtime_.display().newText(view(), {label_, 160, 400});
        } else if (auto previous = runtime_.scenes().previousName()) {
            runtime_.scenes().removeScene(*previous);
        }
    }

  private:
    engine::Runtime& runtime_;
    std::string label_;
};

TEST(Alert2, ShowsAtItsHeightFadesAfter200MsAndIsGoneAt1200Ms) {
    Rig rig;
    rig.useHalfHeightScale();
    app::alert2(rig.context, "已經是最後一題了");
    app::alert2(rig.context, "OK", 320);

    const auto toast = rig.driver.topmostVisibleText("已經是最後一題了");
    ASSERT_TRUE(toast);
    EXPECT_DOUBLE_EQ(toast->x, 160);
    EXPECT_DOUBLE_EQ(toast->y, 200);
    EXPECT_EQ(toast->object.state().fontName, "Times-Bold");
    EXPECT_DOUBLE_EQ(toast->object.state().fontSize, 18.5);
    expectColor(toast->fill, engine::Color::grey(1, 0.95));
    EXPECT_DOUBLE_EQ(rig.driver.topmostVisibleText("OK")->y, 320);

    // The box hugs the text: 8 characters of 18.5 plus 12, one line of 22.2 plus 10 times s.
    const engine::Group group = toast->object.parent();
    // Child 0 of the toast's group is the box, so it is drawn behind the text.
    const auto box = rig.driver.describe(group.child(0));
    EXPECT_NEAR(box.width, 8 * 18.5 + 12, 1e-9);
    EXPECT_NEAR(box.height, 18.5 * 1.2 + 5, 1e-9);
    expectColor(box.fill, {0, 0, 0, 0.7});
    EXPECT_TRUE(group.parent() == rig.display().overlayLayer());

    const std::vector<std::string> printed{"toast: 已經是最後一題了", "toast: OK"};
    EXPECT_EQ(rig.engine.lines, printed);

    // The steps add up to 1200 ms: 200 of waiting, then 700, 299 and 1 of fading. The fade is
    // quadratic, so after 0.7 of it 0.49 of the opacity is gone and 0.51 is left. At 1199 ms the
    // text still counts as visible, and one millisecond later the group is removed.
    rig.driver.advance(200);
    EXPECT_DOUBLE_EQ(group.alpha(), 1);
    rig.driver.advance(700); // 700 of the 1000 ms fade, eased in
    EXPECT_NEAR(group.alpha(), 1 - 0.7 * 0.7, 1e-6);
    rig.driver.advance(299);
    EXPECT_TRUE(shows(rig, "OK"));
    rig.driver.advance(1);
    EXPECT_TRUE(group.isRemoved());
    // Both toasts started at the same moment, so the layer has to be empty by now.
    EXPECT_EQ(rig.display().overlayLayer().numChildren(), 0u);
}

TEST(Alert2, OutlivesAChangeOfSceneAndTakesNoTouch) {
    Rig rig;
    auto& scenes = rig.runtime().scenes();
    scenes.define("a", [&] { return std::make_unique<LabelScene>(rig.runtime(), "甲"); });
    scenes.define("b", [&] { return std::make_unique<LabelScene>(rig.runtime(), "乙"); });
    scenes.gotoScene("a");
    rig.driver.runUntilIdle();

    int below = 0;
    // The target lies under the toast, and a tap counted there shows that the toast let it
    // through.
    auto target = rig.display().newRect(rig.view, 160, 200, 300, 100);
    // The expression counts the tap and also returns true, which marks it as handled.
    target.addTapListener([&](const engine::TapEvent&) { return ++below > 0; });

    app::alert2(rig.context, "已儲存");
    rig.driver.tapAt(160, 200);
    EXPECT_EQ(below, 1);

    scenes.gotoScene("b");
    // The two steps of 600 ms cover the toast's whole life, so the change of scene neither ends it
    // early nor starts its time again.
    rig.driver.advance(600);
    EXPECT_EQ(rig.driver.currentScene(), "b");
    EXPECT_TRUE(shows(rig, "已儲存"));
    rig.driver.advance(600);
    EXPECT_FALSE(shows(rig, "已儲存"));
}

TEST(Alert3, DrawsIntoTheGroupAndFadesIn) {
    Rig rig;
    rig.useHalfHeightScale();
    app::alert3(rig.context, "答對題數", rig.view, 100);

    ASSERT_EQ(rig.view.numChildren(), 1u);
    const engine::Group bubble(rig.view.child(0).node());
    // The context holds the same bubble as the group, which is how a later call without a text can
    // find it.
    EXPECT_TRUE(rig.context.viewState.lastHintBubble == bubble);
    const auto text = rig.driver.findText("答對題數");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_DOUBLE_EQ(text[0].x, 100);
    EXPECT_DOUBLE_EQ(text[0].y, 27.5 * 0.5);
    EXPECT_DOUBLE_EQ(text[0].object.state().fontSize, 13);
    expectColor(text[0].fill, engine::Color::grey(0.1, 0.95));

    const engine::DisplayObject frame = bubble.child(0); // behind the text
    EXPECT_EQ(frame.kind(), engine::Kind::roundedRect);
    // The frame is 4 * 13 + 12 = 64 wide and 13 * 1.2 + 10 = 25.6 high before scaling. Its yScale
    // of 0.5 then flattens it to 12.8, whereas the toast's box has s worked into its padding.
    EXPECT_DOUBLE_EQ(frame.state().width, 4 * 13 + 12);
    EXPECT_DOUBLE_EQ(frame.state().height, 13 * 1.2 + 10);
    EXPECT_DOUBLE_EQ(frame.yScale(), 0.5);
    EXPECT_DOUBLE_EQ(frame.state().cornerRadius, 5);
    EXPECT_DOUBLE_EQ(frame.strokeWidth(), 1);
    expectColor(frame.strokeColor(), engine::Color::grey(0.1, 0.15));

    // The bubble is still fully transparent at 200 ms and fully opaque at 400 ms, so the fade lies
    // between the two.
    EXPECT_DOUBLE_EQ(bubble.alpha(), 0);
    rig.driver.advance(200);
    EXPECT_DOUBLE_EQ(bubble.alpha(), 0);
    rig.driver.advance(200);
    EXPECT_DOUBLE_EQ(bubble.alpha(), 1);
}

TEST(Alert3, OnlyTheLastBubbleIsRememberedAndANilCallRemovesIt) {
    Rig rig;
    app::alert3(rig.context, std::nullopt); // nothing remembered: nothing happens
    app::alert3(rig.context, "第一", rig.view);
    app::alert3(rig.context, "第二", rig.view);
    // Both bubbles start transparent, so they need their fade before a search for visible text can
    // find them.
    rig.driver.advance(400);
    EXPECT_TRUE(shows(rig, "第一"));
    EXPECT_TRUE(shows(rig, "第二"));

    app::alert3(rig.context, std::nullopt);
    EXPECT_TRUE(shows(rig, "第一"));
    EXPECT_FALSE(shows(rig, "第二"));
    // The call before has also cleared the memory, so this one finds nothing to remove and does
    // not fall back to the first bubble.
    app::alert3(rig.context, std::nullopt);
    EXPECT_TRUE(shows(rig, "第一"));
}

TEST(Alert3, NilCallAfterTheBubblesGroupWentOnlyForgetsIt) {
    Rig rig;
    auto other = rig.display().newGroup(rig.view);
    app::alert3(rig.context, "提示", other);
    // The bubble goes with its group while the context still remembers it, so the next call meets
    // a bubble that has already been removed.
    other.removeSelf();
    app::alert3(rig.context, std::nullopt);
    EXPECT_FALSE(rig.context.viewState.lastHintBubble);
}

// The answers are counted instead of flagged, so a callback that runs twice shows up as 2.
struct Answers {
    int yes = 0;
    int no = 0;
    bool dialogGoneAtCallback = true;
};

// Opens the dialog used by most cases. The callbacks keep references to the rig and the answers,
// so both have to live as long as the dialog.
void openQuestion(Rig& rig, Answers& answers, const engine::Group& group = {}, bool withNo = true) {
    // Looks for the message at the moment of the callback. Once it has been found the flag stays
    // false, whatever later callbacks see.
    auto gone = [&rig, &answers] {
        answers.dialogGoneAtCallback = answers.dialogGoneAtCallback && !shows(rig, "是否要結束測驗?");
    };
    // Left empty when the case wants a dialog without an answer for NO.
    std::function<void()> onNo;
    if (withNo) {
        onNo = [&answers, gone] {
            gone();
            ++answers.no;
        };
    }
    app::roundedAlert(
        rig.context, "提示", "是否要結束測驗?", group,
        [&answers, gone] {
            gone();
            ++answers.yes;
        },
        onNo);
}

TEST(RoundedAlert, LaysOutPanelTextsAndButtons) {
    Rig rig;
    rig.useHalfHeightScale();
    Answers answers;
    openQuestion(rig, answers);

    const engine::Group dialog(rig.display().overlayLayer().child(0).node());
    // The dialog's children are drawn in order, the backdrop first and the panel over it.
    const auto backdrop = rig.driver.describe(dialog.child(0));
    EXPECT_DOUBLE_EQ(backdrop.width, 320);
    EXPECT_DOUBLE_EQ(backdrop.height, 480);
    expectColor(backdrop.fill, {0, 0, 0, 0.6});

    const engine::DisplayObject panel = dialog.child(1);
    // The panel is 69.75 high and centred at 220. The texts are placed by fractions of that height
    // above the centre: 0.34 of it is about 23.7, which puts the title near 196.3.
    const double panelHeight = 139.5 * 0.5;
    EXPECT_EQ(panel.state().file, "lib/alert/alertRect.png");
    EXPECT_DOUBLE_EQ(panel.state().width, 296);
    EXPECT_DOUBLE_EQ(panel.state().height, panelHeight);
    expectColor(panel.fillColor(), engine::Color::grey(1)); // not tinted in the light theme

    const auto title = rig.driver.topmostVisibleText("提示");
    EXPECT_NEAR(title->y, 220 - 0.34 * panelHeight, 1e-9);
    expectColor(title->fill, engine::Color::grey(0));
    const auto message = rig.driver.topmostVisibleText("是否要結束測驗?");
    EXPECT_NEAR(message->y, 220 - 0.0675 * panelHeight, 1e-9);
    expectColor(message->fill, engine::Color::grey(0, 0.6));

    // The buttons sit 12.5 above the panel's lower edge: 220 + 34.875 - 12.5 = 242.375. Their
    // middles lie 87.5 to either side of the screen's middle at 160.
    const double buttonY = 220 + panelHeight / 2 - 25 * 0.5;
    const struct {
        const char* label;
        double x;
    } buttons[] = {{"NO", 72.5}, {"YES", 247.5}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.label);
        const auto label = rig.driver.topmostVisibleText(b.label);
        ASSERT_TRUE(label);
        EXPECT_DOUBLE_EQ(label->x, b.x);
        EXPECT_DOUBLE_EQ(label->y, buttonY);
        EXPECT_EQ(label->object.state().fontName, engine::kSystemFontBold);
        // The face is looked up at the label's place, so a label that has slipped off its button
        // fails here.
        const auto faceObject = buttonFaceAt(rig, b.x, buttonY);
        ASSERT_TRUE(faceObject);
        const auto face = rig.driver.describe(faceObject);
        // Both sides are scaled by 0.3125, but s enters the height alone: about 87.9 wide and 16.4
        // high.
        EXPECT_NEAR(face.width, 281.3529411764706 * 0.3125, 1e-9);
        EXPECT_NEAR(face.height, 105 * 0.5 * 0.3125, 1e-9);
        EXPECT_DOUBLE_EQ(face.x, b.x);
        expectColor(face.fill, {89 / 255.0, 157 / 255.0, 222 / 255.0, 1});
    }
}

TEST(RoundedAlert, DarkThemeTintsThePanelAndButtonsWhateverTheThemeColour) {
    Rig rig;
    rig.useDark();
    // A pure red theme colour would be plain to see if the dialog took its colours from it.
    rig.state.rgb1 = 1;
    rig.state.rgb2 = 0;
    rig.state.rgb3 = 0;
    Answers answers;
    openQuestion(rig, answers);
    const engine::Group dialog(rig.display().overlayLayer().child(0).node());
    expectColor(engine::DisplayObject(dialog.child(1)).fillColor(), engine::Color::bytes(29, 39, 52));
    const auto yes = rig.driver.topmostVisibleText("YES");
    const engine::Color darkFill{0.17411764705882352, 0.24941176470588233, 0.3670588235294117, 1};
    const auto face = buttonFaceAt(rig, yes->x, yes->y);
    expectColor(face.fillColor(), darkFill);
    expectColor(rig.driver.topmostVisibleText("提示")->fill, engine::Color::grey(0.95));

    // Pressing lowers the face's opacity to 0.6 and keeps its colour. The release over the same
    // button then counts as the answer.
    rig.press(yes->x, yes->y);
    expectColor(face.fillColor(), {darkFill.r, darkFill.g, darkFill.b, 0.6});
    rig.release(yes->x, yes->y);
    EXPECT_EQ(answers.yes, 1);
}

TEST(RoundedAlert, MessageShrinksBy0Point5WhileTallerThan40UpTo20Times) {
    // A line is 1.2 times the font size high. Three lines are 54 high at 15 and lose 1.8 with each
    // step of 0.5, so 11.5 still gives 41.4 and 11 gives 39.6, the first height not above 40.
    // Eight lines would need a size below 5, but 20 steps end at 15 - 10 = 5.
    const struct {
        const char* message;
        double size;
    } cases[] = {
        {"一行", 15},                  // 18 high
        {"一\n二", 15},                // 36 high
        {"一\n二\n三", 11},            // 54 at 15; 39.6 at 11
        {"1\n2\n3\n4\n5\n6\n7\n8", 5}, // 48 high even at 5: stops after 20 steps
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Rig rig;
        app::roundedAlert(rig.context, "提示", c.message, {}, [] {});
        const auto message = rig.driver.findText(c.message);
        ASSERT_EQ(message.size(), 1u);
        EXPECT_NEAR(engine::Text(message[0].object.node()).fontSize(), c.size, 1e-9);
    }
}

TEST(RoundedAlert, NoAndYesRemoveTheDialogBeforeCallingBack) {
    // The last case has no callback for NO; the button must still close the dialog.
    const struct {
        const char* button;
        bool withNo;
        int yes;
        int no;
    } cases[] = {{"YES", true, 1, 0}, {"NO", true, 0, 1}, {"NO", false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.withNo ? " with onNo" : " without onNo"));
        Rig rig;
        Answers answers;
        openQuestion(rig, answers, {}, c.withNo);
        ASSERT_TRUE(rig.driver.tap(c.button));
        EXPECT_EQ(answers.yes, c.yes);
        EXPECT_EQ(answers.no, c.no);
        // In the case without a callback nothing can clear this flag, so the two checks after it
        // carry the proof there.
        EXPECT_TRUE(answers.dialogGoneAtCallback);
        EXPECT_FALSE(shows(rig, "提示"));
        EXPECT_EQ(rig.display().overlayLayer().numChildren(), 0u);
    }
}

TEST(RoundedAlert, BackdropSwallowsEveryTouchAndTapMeantForTheSceneBelow) {
    Rig rig;
    std::vector<std::string> below;
    // The target fills the screen, so a touch that slips through the dialog is recorded wherever
    // it falls.
    auto target = rig.display().newRect(rig.view, 160, 240, 320, 480);
    target.addTouchListener([&](const engine::TouchEvent& e) {
        below.emplace_back(engine::phaseName(e.phase));
        return true;
    });
    target.addTapListener([&](const engine::TapEvent&) {
        below.emplace_back("tap");
        return true;
    });
    Answers answers;
    // The dialog goes into the same group as the target, so it has to win by lying above it,
    // without help from a higher layer.
    openQuestion(rig, answers, rig.view);

    rig.driver.tapAt(160, 420);              // the backdrop
    rig.driver.tapAt(160, 220);              // the panel
    rig.driver.drag(20, 100, 300, 450, 200); // across the backdrop
    rig.driver.tap("YES");                   // the tap after the release meets the backdrop too
    EXPECT_TRUE(below.empty());
    EXPECT_EQ(answers.yes, 1);

    rig.driver.tapAt(160, 420); // the dialog has gone: the scene answers again
    // The same listeners do answer now, which shows that the list was empty before because of the
    // dialog and not because the target was deaf.
    EXPECT_EQ(below, (std::vector<std::string>{"began", "ended", "tap"}));
}

TEST(RoundedAlert, StackedDialogsCloseOnTheirOwnButtons) {
    Rig rig;
    int first = 0;
    int second = 0;
    app::roundedAlert(rig.context, "第一", "訊息", {}, [&] { ++first; });
    app::roundedAlert(rig.context, "第二", "訊息", {}, [&] { ++second; });
    // Both dialogs have a YES at the same place, so the tap has to reach the upper one and leave
    // the lower one open.
    ASSERT_TRUE(rig.driver.tap("YES"));
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(shows(rig, "第一"));
    ASSERT_TRUE(rig.driver.tap("YES"));
    EXPECT_EQ(first, 1);
}

TEST(RoundedAlert, GoesWithItsGroupWithoutCallingBack) {
    Rig rig;
    Answers answers;
    // A dialog given a group belongs to it, so removing the view takes the dialog along.
    openQuestion(rig, answers, rig.view);
    const auto yes = rig.driver.topmostVisibleText("YES");
    rig.press(yes->x, yes->y);
    // The group goes while YES is held down, so the release has no button left to answer for and
    // neither callback may run.
    rig.view.removeSelf();
    rig.release(yes->x, yes->y);
    rig.driver.runUntilIdle();
    EXPECT_EQ(answers.yes + answers.no, 0);
    EXPECT_EQ(rig.driver.visibleTexts(), std::vector<std::string>{});
}

} // namespace
