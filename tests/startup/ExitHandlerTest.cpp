/*
 * Checks what the desktop app stores when it exits: the place in the quiz while the quiz is
 * showing, and an empty object on the other scenes tried. The file and state.LLLLL must agree, and
 * a suspend event must leave the stored record alone.
 */
#include "BackKeyRig.h"

#include <gtest/gtest.h>

namespace {

namespace keys = app::keys;
using engine::Json;

struct DesktopRig : BackKeyRig {
    // Has to be set before launch, as the rig otherwise starts as an Android phone.
    DesktopRig() { engine.host.setPlatform("Win"); }
    void exit() { engine.runtime.appEvents().dispatchSystem({"applicationExit"}); }
    // Null means no readable file, which keeps it apart from a record that was emptied.
    Json saved() const { return tables.readTableFile(keys::kLLLLLFile).value_or(nullptr); }
};

TEST(ExitHandler, KeepsTheQuestionTheQuizShows) {
    DesktopRig rig;
    rig.launch();
    rig.enterQuiz(4);
    // Two swipes left; the desktop's jump buttons lie over the bottom bar.
    rig.driver.drag(280, 300, 20, 300, 300, 20);
    rig.driver.drag(280, 300, 20, 300, 300, 20);
    ASSERT_TRUE(rig.shows("題目3 "));
    rig.engine.lines.clear();

    rig.exit();
    // Two swipes from question 1 lead to question 3. The stored select2 is the number 0, not the
    // text that enterQuiz puts in state.select2.
    const Json expected = {{"select11", 1}, {"select1", "詞彙題"}, {"select2", 0}, {"nowNum", 3}};
    EXPECT_EQ(rig.saved(), expected);
    EXPECT_EQ(rig.state.LLLLL, expected);
    EXPECT_EQ(rig.engine.lines, (std::vector<std::string>{"applicationExit", "applicationExit"}));
}

TEST(ExitHandler, EmptiesTheRecordOutsideTheQuiz) {
    for (const char* scene : {"level0", "level1", "gameover"}) {
        DesktopRig rig;
        rig.launch();
        rig.enterQuiz(2);
        // Fills the record first, so that the second exit has something to empty.
        rig.exit();
        ASSERT_TRUE(rig.saved().contains("nowNum")) << scene;
        rig.go(scene);
        rig.exit();
        EXPECT_EQ(rig.saved(), Json::object()) << scene;
        EXPECT_EQ(rig.state.LLLLL, Json::object()) << scene;
    }
}

TEST(ExitHandler, OtherEventsAreOnlyPrinted) {
    DesktopRig rig;
    rig.launch();
    rig.enterQuiz(2);
    rig.exit();
    const Json before = rig.saved();
    ASSERT_TRUE(before.contains("nowNum"));
    // An exit on level1 would empty the record, so an unchanged file shows that suspending does
    // not touch it.
    rig.go("level1");
    rig.engine.lines.clear();
    rig.engine.runtime.appEvents().dispatchSystem({"applicationSuspend"});
    EXPECT_EQ(rig.saved(), before);
    EXPECT_EQ(rig.engine.lines, std::vector<std::string>{"applicationSuspend"});
}

} // namespace
