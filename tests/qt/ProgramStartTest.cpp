#include "ProgramRun.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using ::testing::HasSubstr;

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program as `make run` starts it: the app's start-up over a fresh documents folder.
TEST(ProgramStart, FirstRunReachesTheSubjectPickerAndSavesTheResumeRecordOnExit) {
    TempFolder folder;
    const auto documents = folder.path() / "docs";
    const auto script = folder.path() / "tour.txt";
    std::ofstream(script) << "wait 399\nexpect 自訂題庫\n";
    std::ofstream(folder.path() / "home.txt") << "wait 400\nexpect 自訂題庫\n";

    const auto early =
        runVeltrano("--headless --documents '" + documents.string() + "' --script '" + script.string() + "'");
    EXPECT_EQ(early.status, 1) << early.output; // nothing is shown before 400 ms
    EXPECT_THAT(early.output, HasSubstr("expect 自訂題庫: not on screen"));

    const auto run = runVeltrano("--headless --platform Win --documents '" + documents.string() +
                                 "' --script '" + (folder.path() / "home.txt").string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Win\n"));
    EXPECT_THAT(run.output, HasSubstr("scene: level0\nscene: covermenu\n"));
    EXPECT_EQ(fileText(documents / "select0"), "Veltrano");
    EXPECT_EQ(fileText(documents / "setting_random"), "1");
    // Closed outside a quiz, the desktop leaves an empty resume record.
    EXPECT_EQ(fileText(documents / "LLLLL.json"), "{}");
}

} // namespace
