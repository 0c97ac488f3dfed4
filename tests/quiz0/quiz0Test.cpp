/*
 * Drives the quiz launcher scene through taps, from the range and stored keys to the game scene it
 * opens. A test sets the range and writes its key files, then opens the scene, which takes them up
 * on entry; after that it reads the texts shown, the app state and the key files. The chosen mode
 * reaches its key only at a successful start, whereas filter and colour changes are stored at
 * once. Starting may replace the words in the state by the filtered range, and coming back
 * restores them.
 */
#include "app/startup/view/registerScenes.h"
#include "engine/widgets/Button.h"
#include "support/AppRig.h"

#include <gtest/gtest.h>

namespace {

// The launcher over book 1 of 100 words, whose range `words` left in `showWords`.
struct QuizLauncher : ::testing::Test {
    AppRig rig{AppRig::Pictures::app};

    QuizLauncher() {
        rig.useTitleBar();
        rig.useStartColour();
        rig.state.levelSelect = 1;
        for (int number = 1; number <= 100; ++number)
            rig.state.allWordsNew[1].push_back({"word" + std::to_string(number), number});
        // The cut to 35 words is random, so a fixed seed makes runs repeatable.
        rig.engine.runtime.random().seed(11);
        app::registerScenes(rig.context);
    }

    // The words numbered first to last as the range.
    void range(int first, int last) {
        // The book holds number 1 at index 0, hence number - 1 below. last must not go past 100,
        // the size of the book.
        rig.state.showWords.clear();
        for (int number = first; number <= last; ++number)
            rig.state.showWords.push_back(rig.state.allWordsNew[1][static_cast<std::size_t>(number - 1)]);
    }
    void open() {
        rig.go("words");
        rig.go("quiz0");
    }
    bool shows(std::string_view text) const { return rig.driver.topmostVisibleText(text).has_value(); }
    // value() throws when the label is not visible, so a missing label fails the test instead of
    // passing as some alpha.
    double modeAlpha(std::string_view label) const {
        return rig.driver.topmostVisibleText(label).value().alpha;
    }
    // Taps by id for controls that have no text of their own. A failed ASSERT leaves just this
    // helper, and the calling test goes on.
    void press(std::string_view id) {
        const auto found = rig.driver.findId(id);
        ASSERT_FALSE(found.empty()) << id;
        rig.driver.tapAt(found.front().x, found.front().y);
        rig.driver.runUntilIdle();
    }
    void start() {
        ASSERT_TRUE(rig.driver.tap("開 始"));
        rig.driver.runUntilIdle();
        // Moves the clock on so that the change of scene is through before a test asks where it
        // is.
        rig.driver.advance(350);
    }
    std::vector<int> shownNumbers() const {
        std::vector<int> numbers;
        for (const app::WordRecord& word : rig.state.showWords)
            numbers.push_back(word.Num);
        return numbers;
    }
};

TEST_F(QuizLauncher, FewerThanTenWordsLeaveOnlySpellingAndFamiliarity) {
    range(1, 8);
    rig.documents.write("quizMode", "1");
    open();
    EXPECT_TRUE(rig.printed("Scene : quiz0"));
    EXPECT_EQ(rig.state.previousPage, "words");
    EXPECT_TRUE(shows("範圍內的單字: 8"));
    EXPECT_TRUE(shows("單字量應大於10個才可測驗英翻中、中翻英"));
    EXPECT_FALSE(shows("將隨機挑選其中的35個單字"));
    // Stored mode 1 needs ten words, so the state switches to 3. The key file keeps 1, and a later
    // visit with more words can still use it.
    EXPECT_EQ(rig.state.quizMode, 3);
    EXPECT_EQ(rig.keyFile("quizMode"), "1") << "the key waits for a start";
    // A label that is not selected has alpha 0.505, and a disabled one 0.3 of that, about 0.15.
    // The selected label is at 1.
    EXPECT_DOUBLE_EQ(modeAlpha("英翻中"), 0.505 * 0.3);
    EXPECT_DOUBLE_EQ(modeAlpha("拼字"), 1);

    ASSERT_TRUE(rig.driver.tap("英翻中"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.state.quizMode, 3) << "a disabled mode cannot be chosen";
    ASSERT_TRUE(rig.driver.tap("熟悉度"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.state.quizMode, 4);
    EXPECT_DOUBLE_EQ(modeAlpha("熟悉度"), 1);
    EXPECT_DOUBLE_EQ(modeAlpha("拼字"), 0.505);
}

TEST_F(QuizLauncher, TurningAFilterOffBringsTheTranslationModesBack) {
    range(1, 40);
    // 99 lies outside the range of 40, so six of the seven bookmarks count. Six is below ten,
    // which moves the mode to 3.
    rig.documents.write("saveWords.json", "[2, 4, 6, 8, 10, 12, 99]");
    rig.documents.write("customSave", "1");
    open();
    EXPECT_TRUE(shows("範圍內的單字: 6"));
    EXPECT_EQ(rig.state.quizMode, 3);

    // Without the filter the count goes from 6 to 40, past both limits: the ten-word warning goes
    // and the notice about 35 words appears.
    press("customSave");
    EXPECT_EQ(rig.keyFile("customSave"), "0");
    EXPECT_TRUE(shows("範圍內的單字: 40"));
    EXPECT_TRUE(shows("將隨機挑選其中的35個單字"));
    EXPECT_FALSE(shows("單字量應大於10個才可測驗英翻中、中翻英"));
    EXPECT_DOUBLE_EQ(modeAlpha("英翻中"), 0.505);
    EXPECT_EQ(rig.state.quizMode, 3) << "the selection stays";
    ASSERT_TRUE(rig.driver.tap("中翻英"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.state.quizMode, 2);
}

TEST_F(QuizLauncher, BothFiltersKeepBookmarkedWordsOfTheColour) {
    range(1, 30);
    rig.documents.write("saveWords.json", "[20, 3, 15, 7]");
    // Word 15 has mark 1 and drops out for colour 2. The other three keep the order of the
    // bookmarks: 20, 3, 7.
    rig.documents.write("memory.json", R"({"3": 2, "7": 2, "15": 1, "20": 2})");
    rig.documents.write("customSave", "1");
    rig.documents.write("customMemory", "1");
    rig.documents.write("customMemoryColor", "2");
    open();
    EXPECT_TRUE(shows("範圍內的單字: 3"));
    start();
    EXPECT_EQ(rig.driver.currentScene(), "gameplay1");
    EXPECT_EQ(shownNumbers(), (std::vector<int>{20, 3, 7}));
    // Three words forced mode 3, and the start stores that mode.
    EXPECT_EQ(rig.keyFile("quizMode"), "3");
}

TEST_F(QuizLauncher, TheColourDotCyclesAndIsStored) {
    range(1, 20);
    rig.documents.write("memory.json", R"({"1": 1, "2": 2, "3": 3})");
    rig.documents.write("customMemory", "1");
    open();
    EXPECT_TRUE(shows("範圍內的單字: 1"));
    const auto dotColour = [this] { return rig.driver.findId("dotColour").front().fill; };
    EXPECT_EQ(dotColour(), (engine::Color{1, 0.35, 0.35, 0.45})) << "a first visit shows red";
    // Opening the scene writes no default: the key still reads 0 while the dot already shows
    // colour 1. The first press therefore goes to 2.
    EXPECT_EQ(rig.keyFile("customMemoryColor"), "0");
    press("colourDot");
    EXPECT_EQ(rig.keyFile("customMemoryColor"), "2");
    const engine::Color yellow = dotColour();
    EXPECT_EQ(yellow, (engine::Color{0.87, 0.87, 0.05, 0.621}));
    // From 2 the presses run through 3, 4 and 5, wrap to 1 and end at 2 again.
    for (const char* stored : {"3", "4", "5", "1", "2"}) {
        press("colourDot");
        EXPECT_EQ(rig.keyFile("customMemoryColor"), stored);
    }
    EXPECT_EQ(dotColour(), yellow) << "five presses come back";
    EXPECT_TRUE(shows("範圍內的單字: 1")) << "the range follows the colour";
    // Two presses go from colour 2 to 4. Three of the 20 words have a mark, so 17 are left.
    press("colourDot");
    press("colourDot");
    EXPECT_TRUE(shows("範圍內的單字: 17")) << "colour 4: the words without a mark";
}

TEST_F(QuizLauncher, AFilteredRangeOf50StartsWith35AndComesBackAt50) {
    range(1, 60);
    std::string marks = "{";
    // Words 1 to 50 get mark 1, and a comma goes before every entry but the first to keep the JSON
    // valid. Words 51 to 60 stay unmarked, so the default colour leaves 50 of 60.
    for (int number = 1; number <= 50; ++number)
        marks += std::string(number == 1 ? "" : ",") + "\"" + std::to_string(number) + "\": 1";
    rig.documents.write("memory.json", marks + "}");
    rig.documents.write("customMemory", "1");
    rig.documents.write("quizMode", "2");
    open();
    EXPECT_TRUE(shows("範圍內的單字: 50"));
    EXPECT_TRUE(shows("將隨機挑選其中的35個單字"));
    start();
    EXPECT_EQ(rig.driver.currentScene(), "gameplay");
    // The start has put the cut range into showWords, so the state itself now holds 35 words.
    const std::vector<int> quizzed = shownNumbers();
    ASSERT_EQ(quizzed.size(), 35u);
    EXPECT_TRUE(std::is_sorted(quizzed.begin(), quizzed.end())) << "in range order";
    EXPECT_LE(quizzed.back(), 50);
    EXPECT_EQ(rig.state.quizMode, 2);
    EXPECT_TRUE(shows("quizMode: 2")) << "the stand-in shows what it was handed";

    rig.driver.tapAt(20, 20 + 33.0 / 2); // the quiz's back
    rig.driver.runUntilIdle();
    ASSERT_EQ(rig.driver.currentScene(), "quiz0");
    EXPECT_TRUE(shows("範圍內的單字: 50")) << "the range from before the start";
    // All 60 words are back, not just the 50 that passed the filter, so turning the filter off
    // could still widen the range.
    EXPECT_EQ(rig.state.showWords.size(), 60u);
}

TEST_F(QuizLauncher, WithoutAFilterTheWholeRangeGoesOn) {
    range(1, 40);
    rig.documents.write("quizMode", "4");
    open();
    start();
    EXPECT_EQ(rig.driver.currentScene(), "gameplayMemory");
    // 40 is above 35, yet with no filter on the words are handed over uncut.
    EXPECT_EQ(rig.state.showWords.size(), 40u);
}

TEST_F(QuizLauncher, AnEmptyRangeOnlyAlerts) {
    // No bookmarks are stored, so the bookmark filter leaves nothing of the 20 words.
    range(1, 20);
    rig.documents.write("customSave", "1");
    open();
    EXPECT_TRUE(shows("範圍內的單字: 0"));
    ASSERT_TRUE(rig.driver.tap("開 始"));
    rig.driver.runUntilIdle();
    ASSERT_EQ(rig.driver.alerts().size(), 1u);
    EXPECT_EQ(rig.driver.alerts().front().title, "提示");
    EXPECT_EQ(rig.driver.alerts().front().message, "目前範圍內沒有單字");
    EXPECT_EQ(rig.driver.alerts().front().buttons, std::vector<std::string>{"OK"});
    // This is longer than the 350 start() waits, so a scene change set off by the tap would show
    // by now.
    rig.driver.advance(400);
    EXPECT_EQ(rig.driver.currentScene(), "quiz0");
    // An empty range also selects mode 3 in the state, but a refused start must not store it.
    EXPECT_NE(rig.keyFile("quizMode"), "3");
    EXPECT_EQ(rig.state.showWords.size(), 20u);

    rig.state.showWords.clear();
    rig.documents.write("customSave", "0");
    rig.go("words");
    rig.go("quiz0");
    // The first alert is answered before the second tap, so a count of one means a new alert.
    rig.driver.answerAlert("OK");
    ASSERT_TRUE(rig.driver.tap("開 始"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.alerts().size(), 1u) << "no range without a filter either";
}

TEST_F(QuizLauncher, BackGoesToTheWordsAndTheLauncherClearsWhatCameBefore) {
    range(1, 20);
    // The launcher is entered from another scene here, yet its back button still leads to the
    // words.
    rig.go("level");
    rig.go("quiz0");
    EXPECT_EQ(rig.driver.existingScenes(), std::vector<std::string>{"quiz0"});
    rig.driver.tapAt(20, 20 + 33.0 / 2);
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "words");
}

} // namespace
