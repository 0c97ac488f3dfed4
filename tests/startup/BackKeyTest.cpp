/*
 * Presses the back key in the launched app and checks what each press closes, asks or leaves. On
 * the home scene it closes an open web view or asks about leaving the app; in the quiz it closes
 * one overlay at a time and then asks; on level1 it goes back at once. The groups in
 * context.viewState decide what there is to close, and state.previousPage can redirect or block
 * the way back. Each test launches first, then sets up that state and presses.
 */
#include "BackKeyRig.h"
#include "app/lib/view/notebook.h"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view kLeaveApp = "是否要結束程式?";
constexpr std::string_view kLeaveQuiz = "是否要結束測驗?";

// Overlays as their owners leave them: a group above every scene holding a labelled panel.
engine::Group openOverlay(BackKeyRig& rig, std::string label) {
    auto& display = rig.engine.runtime.display();
    engine::Group group = display.newGroup();
    engine::TextOptions text;
    text.text = std::move(label);
    text.x = 160;
    text.y = 240;
    display.newText(group, text);
    return group;
}

// Fills both fields because the group and the page view have to be taken down separately.
void openWebView(BackKeyRig& rig) {
    rig.context.viewState.webGroup = openOverlay(rig, "網頁");
    // The page view lies outside the group, as a native view over it.
    rig.context.viewState.webView = rig.engine.runtime.native().newWebView({}, 160, 240, 320, 400);
}

// Uses the app's own addNotebook, unlike the plain panels of the other overlays, so the note
// editor really takes the input focus.
void openNotebook(BackKeyRig& rig) {
    auto& display = rig.engine.runtime.display();
    engine::Group marks = display.newGroup();
    app::addNotebook(rig.context, "q1", display.newRect(marks, 0, 0, 1, 1), marks);
    rig.driver.advance(50); // its fade-in
}

TEST(BackKey, OnlyTheUpOfTheBackKeyIsConsumed) {
    struct Case {
        engine::KeyEvent event;
        bool consumed;
        // How often "5500" is printed: once for an event that is passed on, twice for the one that
        // is consumed.
        int prints;
    };
    for (const auto& c : std::vector<Case>{
             {{"back", "down"}, false, 1},
             {{"volumeUp", "up"}, false, 1},
             {{"menu", "down"}, false, 1},
             {{"back", "up"}, true, 2},
         }) {
        BackKeyRig rig;
        rig.launch();
        // Leaves the home scene first, so that a consumed press shows as a return from level1 to
        // level0.
        rig.driver.tap("詞彙題");
        rig.driver.runUntilIdle();
        // Drops what the launch and the tap printed, so that only lines from the key event are
        // counted.
        rig.engine.lines.clear();
        // Sent straight to the dispatcher so that a single phase can be tested on its own.
        const bool consumed = rig.engine.runtime.appEvents().dispatchKey(c.event);
        rig.driver.runUntilIdle();
        EXPECT_EQ(consumed, c.consumed) << c.event.keyName << " " << c.event.phase;
        EXPECT_EQ(std::ranges::count(rig.engine.lines, "5500"), c.prints) << c.event.keyName;
        EXPECT_EQ(rig.driver.currentScene(), c.consumed ? "level0" : "level1") << c.event.keyName;
    }
}

TEST(BackKey, HomeSceneAsksBeforeLeavingTheApp) {
    BackKeyRig rig;
    rig.launch();
    ASSERT_EQ(rig.driver.currentScene(), "level0");
    // With no previous page set, a press here leads to the question instead of a scene change.
    ASSERT_EQ(rig.state.previousPage, std::nullopt);

    EXPECT_TRUE(rig.back());
    EXPECT_TRUE(rig.shows(kLeaveApp));
    EXPECT_TRUE(rig.shows("提示"));
    ASSERT_TRUE(rig.driver.tap("NO"));
    rig.driver.runUntilIdle();
    EXPECT_FALSE(rig.shows(kLeaveApp));
    EXPECT_FALSE(rig.engine.runtime.system().exitRequested());
    EXPECT_EQ(rig.driver.currentScene(), "level0");

    // The dialog holds back no key: a second press stacks a second dialog.
    rig.back();
    rig.back();
    EXPECT_EQ(rig.timesDrawn(kLeaveApp), 2);
    ASSERT_TRUE(rig.driver.tap("YES"));
    rig.driver.runUntilIdle();
    EXPECT_TRUE(rig.engine.runtime.system().exitRequested());
    // YES closes only its own dialog, so of the two stacked ones the other is still drawn.
    EXPECT_EQ(rig.timesDrawn(kLeaveApp), 1);
}

TEST(BackKey, DialogLiesAboveEverySceneAndOutlivesIt) {
    BackKeyRig rig;
    rig.launch();
    rig.back();
    rig.go("setting");
    EXPECT_TRUE(rig.shows(kLeaveApp));
    ASSERT_TRUE(rig.driver.tap("NO"));
    rig.driver.runUntilIdle();
    EXPECT_FALSE(rig.shows(kLeaveApp));
    // NO only takes the dialog away; the scene reached in the meantime stays.
    EXPECT_EQ(rig.driver.currentScene(), "setting");
}

TEST(BackKey, HomeSceneClosesAnOpenWebViewFirst) {
    BackKeyRig rig;
    rig.launch();
    openWebView(rig);
    // Keeps a handle of its own, since the press empties the field. Through it the test sees that
    // the page view was really removed and not merely forgotten.
    const engine::WebView page = rig.context.viewState.webView;

    EXPECT_TRUE(rig.back());
    EXPECT_FALSE(rig.shows(kLeaveApp));
    EXPECT_FALSE(rig.shows("網頁"));
    EXPECT_FALSE(rig.context.viewState.webGroup);
    EXPECT_FALSE(rig.context.viewState.webView);
    EXPECT_TRUE(page.isRemoved());
    EXPECT_EQ(rig.driver.currentScene(), "level0");

    rig.back();
    EXPECT_TRUE(rig.shows(kLeaveApp));
}

TEST(BackKey, OtherScenesGoBackWithoutAsking) {
    BackKeyRig rig;
    rig.launch();
    rig.driver.tap("詞彙題");
    rig.driver.runUntilIdle();
    ASSERT_EQ(rig.driver.currentScene(), "level1");

    EXPECT_TRUE(rig.back());
    EXPECT_EQ(rig.driver.currentScene(), "level0");
    EXPECT_FALSE(rig.shows(kLeaveApp));
    // Going back also removes level1; it does not stay behind as a hidden scene.
    EXPECT_EQ(rig.driver.existingScenes(), std::vector<std::string>{"level0"});
}

TEST(BackKey, NoMeansTheKeyDoesNothing) {
    BackKeyRig rig;
    rig.launch();
    rig.driver.tap("詞彙題");
    rig.driver.runUntilIdle();
    // The text "no" differs from an unset page: the press is still consumed, but it neither
    // changes the scene nor asks.
    rig.state.previousPage = "no";

    EXPECT_TRUE(rig.back());
    EXPECT_EQ(rig.driver.currentScene(), "level1");
    EXPECT_FALSE(rig.shows(kLeaveApp));
    EXPECT_FALSE(rig.shows(kLeaveQuiz));
}

TEST(BackKey, QuizClosesOneOverlayPerPressThenAsks) {
    BackKeyRig rig;
    rig.launch();
    rig.enterQuiz(3);
    ASSERT_EQ(rig.driver.currentScene(), "quiz");
    // Moves on to the second question, so that a quiz restarted from its first question would be
    // noticed below.
    rig.driver.tap("下一題");
    ASSERT_TRUE(rig.shows("題目2 "));

    // Opened so that the order on screen is the reverse of the closing order.
    openNotebook(rig);
    ASSERT_TRUE(rig.driver.focusedInput().has_value()) << "an empty note opens for writing";
    openWebView(rig);
    rig.context.viewState.formGroup = openOverlay(rig, "圖片");

    // What one press takes away and which overlays must still be showing after it.
    struct Step {
        std::string_view gone;
        std::vector<std::string_view> stay;
    };
    for (const auto& step : std::vector<Step>{
             {"圖片", {"網頁", "筆記本"}},
             {"網頁", {"筆記本"}},
             {"筆記本", {}},
         }) {
        EXPECT_TRUE(rig.back());
        EXPECT_FALSE(rig.shows(step.gone)) << step.gone;
        for (auto text : step.stay)
            EXPECT_TRUE(rig.shows(text)) << text << " after " << step.gone;
        EXPECT_FALSE(rig.shows(kLeaveQuiz)) << step.gone;
        EXPECT_EQ(rig.driver.currentScene(), "quiz");
    }
    // The fields must be empty too, or a later press could be spent on an overlay that has already
    // gone.
    EXPECT_FALSE(rig.context.viewState.formGroup);
    EXPECT_FALSE(rig.context.viewState.webGroup);
    EXPECT_FALSE(rig.context.viewState.notebookGroup);
    EXPECT_FALSE(rig.driver.focusedInput().has_value()) << "the keyboard closes with the note editor";
    EXPECT_TRUE(rig.shows("題目2 ")) << "the question under the overlays stays";

    rig.back();
    EXPECT_TRUE(rig.shows(kLeaveQuiz));
    ASSERT_TRUE(rig.driver.tap("NO"));
    rig.driver.runUntilIdle();
    EXPECT_FALSE(rig.shows(kLeaveQuiz));
    EXPECT_EQ(rig.driver.currentScene(), "quiz");
    EXPECT_TRUE(rig.shows("題目2 "));

    // The earlier NO leaves the quiz able to ask again, and this time YES leads out to level1.
    rig.back();
    ASSERT_TRUE(rig.driver.tap("YES"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "level1");
}

TEST(BackKey, QuizYesActsOnlyWhileTheQuizIsShown) {
    BackKeyRig rig;
    rig.launch();
    rig.enterQuiz(2);
    rig.back();
    ASSERT_TRUE(rig.shows(kLeaveQuiz));

    // The quiz ends by itself while the dialog is open.
    rig.go("gameover");
    ASSERT_EQ(rig.driver.currentScene(), "gameover");
    ASSERT_TRUE(rig.shows(kLeaveQuiz));
    // YES still closes the dialog, but the scene change is dropped because gameover is now the
    // current scene.
    ASSERT_TRUE(rig.driver.tap("YES"));
    rig.driver.runUntilIdle();
    EXPECT_FALSE(rig.shows(kLeaveQuiz));
    EXPECT_EQ(rig.driver.currentScene(), "gameover");
}

TEST(BackKey, QuizYesGoesWherePreviousPageNamesWhenPressed) {
    BackKeyRig rig;
    rig.launch();
    rig.enterQuiz(2);
    rig.back();
    // Changed after the dialog opened: the target is looked up when YES is tapped, not remembered
    // from the key press.
    rig.state.previousPage = "setting";
    ASSERT_TRUE(rig.driver.tap("YES"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "setting");
}

TEST(BackKey, OverlaysThatWentWithTheirSceneAreNotClosedAgain) {
    BackKeyRig rig;
    rig.launch();
    // A field still holding an overlay that is already gone must not use up a press.
    engine::Group gone = openOverlay(rig, "圖片");
    gone.removeSelf();
    rig.context.viewState.formGroup = gone;
    // The same press that meets the stale group goes on to ask, and the field reads as empty
    // afterwards.
    EXPECT_TRUE(rig.back());
    EXPECT_TRUE(rig.shows(kLeaveApp));
    EXPECT_FALSE(rig.context.viewState.formGroup);
}

} // namespace
