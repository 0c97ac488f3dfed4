#include "ProgramRun.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class ScriptRunner : public ::testing::Test {
  protected:
    ProgramResult play(const std::string& script) {
        const auto file = folder.path() / "tour.txt";
        std::ofstream(file) << script;
        return runVeltrano("--headless --showcase --documents '" + (folder.path() / "docs").string() +
                           "' --script '" + file.string() + "' --shots '" +
                           (folder.path() / "shots").string() + "'");
    }

    TempFolder folder;
};

TEST_F(ScriptRunner, TapsTypesAnswersAlertsAndChecksTexts) {
    const auto run = play("# the showcase, as a user would use it\n"
                          "wait 100\n"
                          "expect 題庫練習\n"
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
                          "dump\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("scene: showcase\n"));
    EXPECT_THAT(run.output, HasSubstr("alert: 提示 | 要開始測驗嗎? | 取消, 確定\n"));
    EXPECT_THAT(run.output, HasSubstr("dump: input 第三題 again (keyboard)\n"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "shots" / "after-drag.png"));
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
    };
    for (const Case& c : cases) {
        const auto run = play(c.script);
        EXPECT_EQ(run.status, 1) << c.script;
        EXPECT_THAT(run.output, HasSubstr(c.message)) << c.script;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "outside.png"));
}

TEST_F(ScriptRunner, AnUntakenBackKeyLeavesTheApp) {
    const auto last = play("back\n");
    EXPECT_EQ(last.status, 0) << last.output;
    EXPECT_THAT(last.output, HasSubstr("exit: back key"));

    const auto more = play("back\nexpect 題庫練習\n");
    EXPECT_EQ(more.status, 1);
    EXPECT_THAT(more.output, HasSubstr("tour.txt:2: expect 題庫練習: the app has already left"));
}

TEST(Program, RefusesBadCommandLinesWithUsage) {
    for (const char* arguments :
         {"--bogus", "--width", "--width 10", "--fps 0", "--bank-server ftp://x", "--script tour.txt"}) {
        const auto run = runVeltrano(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_THAT(run.output, HasSubstr("usage: veltrano")) << arguments;
    }
    const auto help = runVeltrano("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("--documents DIR"));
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
