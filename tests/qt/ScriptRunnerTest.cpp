/*
 * Runs the built program as a process of its own, on short scripts or bare command lines, and
 * judges it only by exit status, printed output and the files it leaves. The fixture's play()
 * writes a script to a temporary folder, builds the command line and hands back the result,
 * headless or on a given X display. The statuses tested are 0 for a script played through, 1 for a
 * failed line or an unreadable script, and 2 for a refused command line. Plays within one test use
 * the same documents and shots folders.
 */
#include "ProgramRun.h"
#include "VirtualDisplay.h"
#include "support/TempFolder.h"

#include <QImage>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class ScriptRunner : public ::testing::Test {
  protected:
    // Headless, or in the window on a display of its own when one is given.
    ProgramResult play(const std::string& script, const std::optional<std::string>& display = {}) {
        const auto file = folder.path() / "tour.txt";
        // The stream is a temporary that closes at the end of this statement, so the script is
        // completely on disk before the program starts. The file name comes back in the messages
        // tested below, as in "tour.txt:2: ...".
        std::ofstream(file) << script;
        const std::string arguments = "--showcase --documents '" + (folder.path() / "docs").string() +
                                      "' --script '" + file.string() + "' --shots '" +
                                      (folder.path() / "shots").string() + "'";
        if (!display) {
            return runVeltrano("--headless " + arguments);
        }
        // xcb makes Qt open its window on the X server named by DISPLAY. VELTRANO_SOURCE_DIR has
        // to be a string literal, since it is joined to its neighbours by literal concatenation.
        return runVeltrano(arguments, "DISPLAY=" + *display +
                                          " QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none "
                                          "LSAN_OPTIONS=suppressions='" VELTRANO_SOURCE_DIR
                                          "/tests/qt/window-leaks.supp'");
    }

    // A fresh one for each test, as gtest builds a new fixture every time.
    TempFolder folder;
};

// The same script both ways: on the virtual clock through the engine, and in the window on the
// real clock, where the mouse taps and drags, keys type into the real field and the alert's
// own box is clicked.
TEST_F(ScriptRunner, TapsTypesAnswersAlertsAndChecksTextsHeadlessAndInTheWindow) {
    VirtualDisplay display;
    // An empty name has to stop the test: play() would take it for "no display" and run headless a
    // second time, passing without a window.
    ASSERT_TRUE(display.name()) << "Xvfb did not start (scripts/install-deps installs it)";
    for (const auto& where : {std::optional<std::string>(), display.name()}) {
        // The second alert is answered by position: its buttons are 取消 and 確定, so 1 is 取消 and the
        // count stays at 1. The tapat gives the text field the keyboard, without which the type
        // line would fail.
        const auto run = play("# the showcase, as a user would use it\n"
                              "wait 100\n"
                              "expect 題庫練習\n"
                              "absent 沒有這段字\n"
                              "tap 開始測驗\n"
                              "expect 要開始測驗嗎?\n"
                              "alert 確定\n"
                              "expect 已開始 1 次\n"
                              "tap 開始測驗\n"
                              "alert 1\n"
                              "expect 已開始 1 次\n"
                              "tapat 160 256\n"
                              "type 第三題 again\n"
                              "expect 筆記：第三題 again\n"
                              "drag 160 440 160 320 200\n"
                              "expect 第 8 題\n"
                              "shot after-drag\n"
                              "dump\n",
                              where);
        const char* how = where ? "in the window" : "headless";
        EXPECT_EQ(run.status, 0) << how << "\n" << run.output;
        EXPECT_THAT(run.output, HasSubstr("scene: showcase\n")) << how;
        EXPECT_THAT(run.output, HasSubstr("alert: 提示 | 要開始測驗嗎? | 取消, 確定\n")) << how;
        EXPECT_THAT(run.output, HasSubstr("dump: input 第三題 again (keyboard)\n")) << how;
        const QImage shot(QString::fromStdString((folder.path() / "shots" / "after-drag.png").string()));
        // A QImage whose file is missing is null and has size 0 x 0, so this also fails when no
        // shot was written.
        EXPECT_EQ(shot.size(), QSize(640, 960)) << how;
        // Otherwise the picture from the headless pass could satisfy the check in the window pass.
        std::filesystem::remove_all(folder.path() / "shots");
    }
}

TEST_F(ScriptRunner, StopsAtTheFirstLineThatFailsAndNamesIt) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"expect 題庫練習\nexpect 沒有這段字\nexpect 題庫練習\n",
         "tour.txt:2: expect 沒有這段字: not on screen"},
        {"tap 沒有這個按鈕\n", "tour.txt:1: tap 沒有這個按鈕: no visible text"},
        {"\n# nothing open yet\nalert 確定\n", "tour.txt:3: alert 確定: no alert is open"},
        {"tap 開始測驗\nalert 再說\n", "tour.txt:2: alert 再說: no open alert has the button"},
        {"type 你好\n", "tour.txt:1: type 你好: no text field has the keyboard"},
        {"wait soon\n", "tour.txt:1: wait soon: expects a number"},
        {"drag 1 2 3\n", "tour.txt:1: drag 1 2 3: expects X1 Y1 X2 Y2 MS"},
        {"shot ../outside\n", "tour.txt:1: shot ../outside: a shot name is"},
        {"fly away\n", "tour.txt:1: fly away: unknown command"},
        {"absent 題庫練習\n", "tour.txt:1: absent 題庫練習: still on screen"},
        {"absent\n", "tour.txt:1: absent: expects a text"},
    };
    for (const Case& c : cases) {
        const auto run = play(c.script);
        EXPECT_EQ(run.status, 1) << c.script;
        EXPECT_THAT(run.output, HasSubstr(c.message)) << c.script;
    }
    // Seen from the shots folder, "../outside" would land here, directly in the test's folder.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "outside.png"));
}

// In the window the key is Escape, which works from the first line on: the window has taken the
// keyboard by itself, and takes it back from a closed alert, with no window manager to give it.
TEST_F(ScriptRunner, AnUntakenBackKeyLeavesTheAppHeadlessAndInTheWindow) {
    VirtualDisplay display;
    ASSERT_TRUE(display.name()) << "Xvfb did not start (scripts/install-deps installs it)";
    for (const auto& where : {std::optional<std::string>(), display.name()}) {
        const char* how = where ? "in the window" : "headless";
        const auto last = play("back\n", where);
        EXPECT_EQ(last.status, 0) << how << "\n" << last.output;
        EXPECT_THAT(last.output, HasSubstr("exit: back key")) << how;

        // Once the app has left, a following line fails even though its text was on the first
        // screen.
        const auto more = play("back\nexpect 題庫練習\n", where);
        EXPECT_EQ(more.status, 1) << how;
        EXPECT_THAT(more.output, HasSubstr("tour.txt:2: expect 題庫練習: the app has already left")) << how;

        // Also once an alert has come and gone.
        const auto afterAlert = play("tap 開始測驗\nalert 確定\nback\n", where);
        EXPECT_EQ(afterAlert.status, 0) << how << "\n" << afterAlert.output;
        EXPECT_THAT(afterAlert.output, HasSubstr("exit: back key")) << how;
    }
}

TEST(Program, RefusesBadCommandLinesWithUsage) {
    for (const char* arguments :
         {"--bogus", "--width", "--width 10", "--fps 0", "--bank-server ftp://x", "--script"}) {
        const auto run = runVeltrano(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        // Status 2 with the usage text sets a refused command line apart from a script that
        // failed, which gives 1.
        EXPECT_THAT(run.output, HasSubstr("usage: veltrano")) << arguments;
    }
    const auto help = runVeltrano("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("--documents DIR"));
    // The option list alone could also come from the refusal of an unknown option; status 0 and
    // the missing word rule that out.
    EXPECT_THAT(help.output, Not(HasSubstr("unknown")));
}

TEST(Program, AMissingScriptIsAnError) {
    TempFolder folder;
    const auto run = runVeltrano("--headless --documents '" + folder.path().string() + "' --script '" +
                                 (folder.path() / "none.txt").string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr("cannot read the script"));
}

} // namespace
