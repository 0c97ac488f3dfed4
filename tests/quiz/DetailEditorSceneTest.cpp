/*
 * Drives the desktop's explanation editor the way a user would, by tapping, typing and letting the
 * scene settle. Each outcome is then checked in up to three places that have to agree: the table
 * file of typed explanations, the record of the running quiz, and what the screen shows. Opening
 * the editor creates the file when it is missing, so an empty object in it means that nothing was
 * stored. The quiz starts only after the platform and any stored table are in place.
 */
#include "app/StoredKeys.h"
#include "app/lib/quizlist/startQuiz.h"
#include "quiz/QuizRig.h"
#include "support/FullDisk.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Json;
using quiz::QuizRig;

// Maps a question's N to an object with its typed Link, as in {"q1":{"Link":"新的解析"}}.
constexpr const char* kFile = "addDetailText.json";

// The desktop build on a quiz of two questions "q1" and "q2".
struct DetailEditor : ::testing::Test {
    QuizRig rig;

    // Runs before any quiz starts, because the button that opens the editor is offered on the
    // desktop and not on phones.
    DetailEditor() { rig.engine.host.setPlatform("Win"); }

    // Only "q1" receives the link. Without an argument it has no explanation at all, which is not
    // the same as an empty one.
    void start(std::optional<std::string> firstLink = std::nullopt) {
        auto list = quiz::paper(2);
        list[0]->Link = std::move(firstLink);
        rig.startQuiz(list);
    }
    bool editorShown() const { return rig.driver.topmostSeenText("請輸入解析").has_value(); }
    // Advances past the slide and gives the box.
    std::optional<engine::TextInput> open() {
        if (!rig.driver.tap("增加解析"))
            return std::nullopt;
        rig.driver.advance(100);
        return rig.driver.focusedInput();
    }
    // Needs a focused box, since the result is used unchecked. Looping on the text itself avoids
    // counting characters, which take several bytes each in Chinese.
    void clear() {
        while (!rig.driver.focusedInput()->text().empty())
            rig.driver.backspace();
    }
    // Looks at the record the running quiz holds, so a test sees what the editor did to it in
    // memory.
    const app::QuestionRecord& first() const { return *rig.state.quizArray[0]; }
};

TEST_F(DetailEditor, ATypedExplanationIsKeptAndCanBeOpenedAtOnce) {
    start();
    auto button = rig.driver.topmostVisibleText("增加解析");
    ASSERT_TRUE(button);
    EXPECT_DOUBLE_EQ(button->x, 280);
    EXPECT_DOUBLE_EQ(button->alpha, 0.25);

    auto box = open();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->inputKind(), engine::TextInputKind::box);
    EXPECT_EQ(box->text(), "");
    EXPECT_TRUE(editorShown());
    EXPECT_EQ(rig.file(kFile), Json::object()) << "made at once when missing";

    ASSERT_TRUE(rig.driver.type("新的解析"));
    ASSERT_TRUE(rig.driver.tap("OK"));
    // The editor leaves over time, so its absence can be checked only once the scene has settled.
    rig.driver.runUntilIdle();
    EXPECT_FALSE(editorShown());
    EXPECT_FALSE(rig.driver.focusedInput());
    EXPECT_EQ(rig.file(kFile), Json::parse(R"({"q1":{"Link":"新的解析"}})"));
    EXPECT_EQ(first().Link, "新的解析");

    ASSERT_TRUE(rig.driver.tap("甲1"));
    ASSERT_TRUE(rig.driver.tap("解析"));
    EXPECT_TRUE(rig.shows("新的解析"));

    // The next quiz built from the paper carries it.
    app::PaperEntry entry;
    entry.A = "113 年考古題";
    entry.B = rig.state.select0;
    entry.C = rig.state.select1;
    entry.P = "cn1_113";
    entry.Title = "113年 ";
    const app::PaperList papers{entry};
    // A new copy of the paper, so q1's Link cannot come from the record edited above; it has to be
    // read from the file.
    const std::vector<app::QuestionList> lists{quiz::paper(2)};
    const auto next = app::startQuiz(
        {.row = 1, .visiblePapers = papers, .paperLists = lists}, rig.state,
        {.documents = rig.documents, .random = rig.engine.runtime.random(), .console = rig.engine.console});
    ASSERT_EQ(next.quizArray.size(), 2u);
    for (const auto& question : next.quizArray) {
        // Matched by N and not by position, so the check holds in whatever order the quiz puts its
        // questions.
        EXPECT_EQ(question->Link,
                  question->N == "q1" ? std::optional<std::string>("新的解析") : std::nullopt);
    }
}

TEST_F(DetailEditor, ClearingATypedExplanationRemovesItsEntry) {
    // The entry for "q1" makes its explanation a typed one, which may be changed: OK is visible
    // here and hidden in the next test, where the file has no such entry. "q9" shows that clearing
    // removes one entry and leaves the rest of the table.
    rig.tables.writeTableFile(Json::parse(R"({"q1":{"Link":"typed"},"q9":{"Link":"kept"}})"), kFile);
    start("typed"); // as the quiz list copies it
    auto box = open();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), "typed");
    ASSERT_TRUE(rig.driver.topmostSeenText("OK"));
    clear();
    ASSERT_TRUE(rig.driver.tap("OK"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.file(kFile), Json::parse(R"({"q9":{"Link":"kept"}})"));
    EXPECT_FALSE(first().Link);
}

TEST_F(DetailEditor, TheBanksOwnExplanationCanBeReadNotReplaced) {
    start("from the bank");
    auto box = open();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), "from the bank");
    EXPECT_FALSE(rig.driver.topmostSeenText("OK"));
    // Finds the button although it cannot be seen, which gives the place to tap. Typing first
    // makes sure that there would be a change to store.
    auto ok = rig.driver.findText("OK");
    ASSERT_EQ(ok.size(), 1u);
    rig.driver.type("!");
    rig.driver.tapAt(ok[0].x, ok[0].y);
    rig.driver.runUntilIdle();
    EXPECT_TRUE(editorShown()) << "the hidden button does nothing";
    EXPECT_EQ(rig.file(kFile), Json::object());

    ASSERT_TRUE(rig.driver.tap("返回"));
    rig.driver.runUntilIdle();
    EXPECT_FALSE(editorShown());
    EXPECT_EQ(first().Link, "from the bank");
    EXPECT_EQ(rig.file(kFile), Json::object());
}

TEST_F(DetailEditor, BackStoresNothingAndTheEditorKeepsTheSceneBelowStill) {
    start();
    ASSERT_TRUE(open());
    rig.driver.type("不要存");
    // The backdrop takes every touch: the bottom bar does not move on.
    rig.driver.tapAt(160 + 320.0 / 3, 470);
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.counter(), "1/2");
    ASSERT_TRUE(rig.driver.tap("返回"));
    rig.driver.runUntilIdle();
    EXPECT_FALSE(editorShown());
    EXPECT_EQ(rig.file(kFile), Json::object());
    EXPECT_FALSE(first().Link);
}

TEST_F(DetailEditor, AnExplanationThatCannotBeWrittenStaysInTheEditor) {
    start();
    ASSERT_TRUE(open());
    rig.driver.type("寫不進去");
    {
        // Writes fail while this object lives. The braces end that before the checks, which then
        // read the file in the normal way.
        FullDisk full;
        ASSERT_TRUE(rig.driver.tap("OK"));
        rig.driver.runUntilIdle();
    }
    EXPECT_TRUE(rig.shows("解析無法儲存，請再試一次"));
    EXPECT_TRUE(editorShown());
    EXPECT_EQ(rig.driver.focusedInput()->text(), "寫不進去");
    EXPECT_FALSE(first().Link);
    // Still the empty object made on opening, before the disk was full: the failed write left it
    // whole.
    EXPECT_EQ(rig.file(kFile), Json::object());
}

// No platform is set here, so the rig's default, a phone, applies.
TEST(DetailEditorPhones, PhonesOfferTheReportInstead) {
    QuizRig rig;
    rig.startQuiz(quiz::paper(1));
    EXPECT_FALSE(rig.driver.topmostVisibleText("增加解析"));
    EXPECT_TRUE(rig.driver.topmostVisibleText("問題回報"));
}

} // namespace
