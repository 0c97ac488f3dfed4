/*
 * Runs the word search overlay inside a test app and checks what it draws, which files it writes
 * and what state it hands on. The fixture puts two small books on disk and lists them beside the
 * built-in one. A test writes the history file first if it needs one, then calls open(), which
 * enters the scene before laying the overlay on it. Typing and tapping go through the driver, and
 * each helper lets the app settle before the test looks at the screen, the shared state or the
 * saved files.
 */
#include "app/lib/view/dic.h"

#include "WordBooks.h"
#include "app/startup/view/registerScenes.h"
#include "engine/widgets/Button.h"
#include "support/AppRig.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using engine::Json;

// Compared exactly with the fill of the typed part of a headword, so a change of shade in the
// overlay has to be made here too.
constexpr engine::Color kTypedColor{0.45, 0, 0, 0.85};

// The word search over the word look-up scene, with two books in the documents folder and the
// built-in one.
struct WordSearch : ::testing::Test {
    AppRig rig{AppRig::Pictures::app};
    engine::Group overlay;

    WordSearch() {
        rig.useTitleBar();
        rig.useStartColour();
        app::registerScenes(rig.context);
        std::filesystem::create_directories(rig.folder.path() / "book1");
        std::filesystem::create_directories(rig.folder.path() / "book2");
        rig.documents.write(
            "book1/result_word.json",
            dicTest::wordFileText({{"Abandon", 1}, {"ability", 1}, {"cat", 2}, {"about", 2}}));
        rig.documents.write("book2/result_word.json", dicTest::wordFileText({{"absent", 1}, {"don't", 1}}));
        // The first string is the book's folder and the second, if there is one, the name shown
        // beside its hits. book2 goes without a name on purpose, and "data" is the built-in book.
        rig.state.allWords = {{"book1", "高中單字"}, {"book2"}, {"data"}};
    }

    // Without a folder the search covers all three books; with one it keeps to that book. The
    // history file has to be written before this call, as the tests do.
    void open(std::optional<std::string> folder = std::nullopt) {
        rig.go("dic");
        overlay = app::dic::addDic(rig.context, rig.engine.runtime.scenes().scene("dic")->view(), folder);
        rig.driver.runUntilIdle();
    }
    // front() needs a text input to exist, so this works only while the overlay is up. After a hit
    // or Back the tests ask whether textInputs() is empty instead.
    engine::TextInput field() const { return rig.driver.textInputs().front(); }
    void type(std::string_view text) {
        // The field is tapped only when nothing has the keyboard, so a second call goes on from
        // the first: type("A") and then type("b") leave "Ab".
        if (!rig.driver.focusedInput())
            rig.driver.tap(field());
        rig.driver.type(text);
        rig.driver.runUntilIdle();
    }
    bool shows(std::string_view text) const { return rig.driver.topmostVisibleText(text).has_value(); }
    void tapRow(std::string_view text) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the later
        // checks of that test still run.
        ASSERT_TRUE(rig.driver.tap(text)) << text;
        rig.driver.runUntilIdle();
    }
};

TEST_F(WordSearch, AnEmptyHistoryShowsOnlyTheHint) {
    open();
    EXPECT_TRUE(shows("請輸入搜尋單字"));
    EXPECT_FALSE(shows("搜尋紀錄"));
    // The clear button is there from the start and merely hidden; front() relies on that.
    EXPECT_FALSE(rig.driver.findId("dicClear").front().visible);
    EXPECT_FALSE(rig.driver.focusedInput()) << "the field does not take the keyboard at opening";
    EXPECT_EQ(rig.context.viewState.dicGroup, overlay);
}

TEST_F(WordSearch, TheHistoryListsItsEntriesNewestFirst) {
    rig.documents.write("saveResults.json", R"(["cat", "about", "ability"])");
    open();
    EXPECT_TRUE(shows("搜尋紀錄"));
    EXPECT_FALSE(shows("請輸入搜尋單字"));
    const auto cat = rig.driver.topmostVisibleText("cat");
    const auto ability = rig.driver.topmostVisibleText("ability");
    // Both must be found before they are dereferenced below. A smaller y is higher on the screen,
    // so the first entry of the file, the newest, stands on top.
    ASSERT_TRUE(cat && ability);
    EXPECT_LT(cat->y, ability->y);
}

// The typed part keeps the headword's own case: "Ab" finds "Abandon" as "Ab" + "andon" and
// "ability" as "ab" + "ility".
TEST_F(WordSearch, TypingFindsWordsInAnyCaseWithTheTypedPartInDarkRed) {
    open();
    type("A");
    type("b");
    EXPECT_TRUE(rig.driver.findId("dicClear").front().visible);
    EXPECT_FALSE(shows("請輸入搜尋單字"));
    // Headwords drawn in two pieces: the typed bytes and the rest.
    for (const char* typedPart : {"Ab", "ab"})
        EXPECT_EQ(rig.driver.topmostVisibleText(typedPart)->fill, kTypedColor) << typedPart;
    // "le" is the rest of "able", which neither written book holds, so it shows that the built-in
    // book is searched as well.
    for (const char* rest : {"andon", "ility", "out", "sent", "le", "sent"})
        EXPECT_TRUE(shows(rest)) << rest;
    EXPECT_TRUE(shows("高中單字")) << "a named book's name stands beside its hits";
    EXPECT_TRUE(shows("ˈeɪbəl   adj.")) << "a book without a name shows the phonetic";
    EXPECT_FALSE(shows("cat"));

    // One backspace for each typed letter, which leaves the field empty.
    rig.driver.backspace();
    rig.driver.backspace();
    rig.driver.runUntilIdle();
    EXPECT_TRUE(shows("請輸入搜尋單字")) << "an empty field shows the history again";
    EXPECT_FALSE(rig.driver.findId("dicClear").front().visible);
}

TEST_F(WordSearch, ChineseFindsNothingAndHidesTheHint) {
    open();
    // The field is no longer empty, so the hint goes and the clear button comes even though there
    // is no hit to list.
    type("蘋");
    EXPECT_FALSE(shows("請輸入搜尋單字"));
    EXPECT_FALSE(shows("字義ability"));
    EXPECT_TRUE(rig.driver.findId("dicClear").front().visible);
}

TEST_F(WordSearch, AnApostropheIsSearchedAsItself) {
    open();
    type("don'");
    // "don'" is the typed piece, which leaves "t" as the rest. The same word in two books gives
    // two hits, told apart by their meanings.
    EXPECT_TRUE(shows("t")) << "don't of book 2";
    EXPECT_TRUE(shows("字義don't"));
    EXPECT_TRUE(shows("不（do not 的縮寫）")) << "and of the built-in book";
}

TEST_F(WordSearch, AHitOpensItsUnitAndGoesFirstInTheHistory) {
    rig.documents.write("saveResults.json", R"(["x", "y", "about"])");
    open();
    type("abo");
    tapRow("字義about");
    EXPECT_EQ(rig.driver.currentScene(), "words1");
    // "about" was last in the history and moves to the front without being listed twice.
    EXPECT_EQ(rig.file("saveResults.json"), Json::parse(R"(["about", "x", "y"])"));
    EXPECT_EQ(rig.state.book_path, "book1");
    EXPECT_EQ(rig.state.selectUnitDic, 2);
    // 4 is the place of "about" in the whole book, counted from one (Abandon, ability, cat,
    // about), while wordsDic holds just the two words of unit 2.
    EXPECT_EQ(rig.state.selectWord, 4);
    ASSERT_EQ(rig.state.wordsDic.size(), 2u);
    EXPECT_EQ(rig.state.wordsDic[0].vocabulary_name, "cat");
    EXPECT_EQ(rig.state.wordsDic[1].vocabulary_name, "about");
    EXPECT_EQ(rig.state.textFieldText1, "abo");
    EXPECT_TRUE(rig.driver.textInputs().empty()) << "the search field goes";
    EXPECT_FALSE(rig.driver.focusedInput());
    EXPECT_TRUE(shows("selectUnitDic: 2")) << "the stand-in shows what it was handed";
}

TEST_F(WordSearch, AHitOfTheBuiltInBookOnlyPronouncesIt) {
    rig.documents.write("saveResults.json", R"(["x"])");
    open();
    type("anger");
    tapRow("憤怒");
    EXPECT_EQ(rig.driver.currentScene(), "dic");
    // Unlike a hit in a book of the documents folder, this one leaves the history as it was and
    // stays in the scene.
    EXPECT_EQ(rig.file("saveResults.json"), Json::parse(R"(["x"])"));
    ASSERT_FALSE(rig.engine.runtime.audio().playing().empty());
    EXPECT_EQ(rig.engine.runtime.audio().playing().back().file, "data/sound/anger.mp3");
    EXPECT_TRUE(shows("憤怒")) << "the list stays";
}

TEST_F(WordSearch, AHistoryRowSearchesAgain60msLater) {
    rig.documents.write("saveResults.json", R"(["absent"])");
    open();
    tapRow("absent");
    // The field is filled at once, but the search waits. Settling in tapRow does not let the 60 ms
    // pass, so the state in between, with the indicator showing and no hits yet, can be checked
    // here.
    EXPECT_EQ(field().text(), "absent");
    EXPECT_TRUE(rig.driver.activityIndicator());
    EXPECT_FALSE(shows("字義absent"));
    rig.driver.advance(60);
    EXPECT_FALSE(rig.driver.activityIndicator());
    EXPECT_TRUE(shows("字義absent"));
}

TEST_F(WordSearch, TheHistoryHeadingDoesNothing) {
    rig.documents.write("saveResults.json", R"(["absent"])");
    open();
    tapRow("搜尋紀錄");
    // Longer than the 60 ms a history row waits, so a search started by the heading would have
    // shown by now.
    rig.driver.advance(100);
    EXPECT_EQ(field().text(), "");
    EXPECT_TRUE(shows("absent"));
    EXPECT_FALSE(rig.driver.activityIndicator());
}

TEST_F(WordSearch, AFolderSearchesOneBook) {
    open("book2");
    type("ab");
    EXPECT_TRUE(shows("字義absent"));
    EXPECT_FALSE(shows("字義ability"));
    // This meaning is in neither written book; its absence shows that the built-in book is left
    // out too.
    EXPECT_FALSE(shows("能夠的；有能力的"));
}

TEST_F(WordSearch, ClearEmptiesTheFieldAndGivesItTheKeyboard) {
    open();
    type("ab");
    rig.driver.tap(rig.driver.findId("dicClear").front().object);
    rig.driver.runUntilIdle();
    EXPECT_EQ(field().text(), "");
    EXPECT_TRUE(shows("請輸入搜尋單字"));
    EXPECT_FALSE(rig.driver.findId("dicClear").front().visible);
    EXPECT_TRUE(rig.driver.focusedInput());
}

TEST_F(WordSearch, TheOverlayTakesEveryTouchUntilBack) {
    // open() is not used here, because the button has to be in the scene before the overlay is
    // laid over it.
    rig.go("dic");
    int taps = 0;
    engine::ButtonOptions beneath;
    beneath.x = 160;
    beneath.y = 300;
    beneath.width = 100;
    beneath.height = 40;
    beneath.shape = engine::ButtonShape::rect;
    beneath.onRelease = [&taps](const engine::ButtonEvent&) { ++taps; };
    engine::newButton(rig.engine.runtime, rig.engine.runtime.scenes().scene("dic")->view(), beneath);
    overlay = app::dic::addDic(rig.context, rig.engine.runtime.scenes().scene("dic")->view(), std::nullopt);
    rig.driver.runUntilIdle();
    rig.driver.tapAt(160, 300);
    EXPECT_EQ(taps, 0);

    ASSERT_TRUE(rig.driver.tap(rig.driver.findId("dicBack").front().object));
    rig.driver.runUntilIdle();
    EXPECT_TRUE(overlay.isRemoved());
    EXPECT_FALSE(rig.context.viewState.dicGroup);
    EXPECT_TRUE(rig.driver.textInputs().empty());
    // The same point now reaches the button, which proves that the first tap was stopped by the
    // overlay and did not simply miss.
    rig.driver.tapAt(160, 300);
    EXPECT_EQ(taps, 1);
}

TEST_F(WordSearch, TheIndicatorShowsABooksNote) {
    rig.documents.write("book1/notebook.json", R"({"k": "筆記"})");
    engine::DisplayObject indicator = rig.display().newRect({}, 10, 10, 5, 5);
    app::dic::checkNotebook(rig.context, "book1", "k", indicator);
    EXPECT_EQ(indicator.alpha(), 1);
    // The same object is used again, so its alpha has to be set back from 1 to 0. book2 has no
    // notebook file yet, and the check leaves an empty object on disk for it.
    app::dic::checkNotebook(rig.context, "book2", "k", indicator);
    EXPECT_EQ(indicator.alpha(), 0);
    EXPECT_EQ(rig.file("book2/notebook.json"), Json::object());
}

} // namespace
