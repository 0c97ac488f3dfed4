/*
 * Tests the home scene as a user meets it: the app is launched on a rig, taps and drags are sent
 * to it, and the drawn objects, the app state and the stored files are compared afterwards. Keys
 * and tables are usually written before launch(), because start-up and the first build read them;
 * a stored subject makes the app stay on the home scene instead of going on to the picker. Later
 * changes to the edition record need a trip to the settings and back, which builds the scene
 * again. That trip also raises the visit counter, which matters wherever the count is checked.
 */
#include "HomeRig.h"
#include "support/FullDisk.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Json;

// In the order of the list, so it serves both as the names to look for and as the expected result
// of cardNames.
const std::vector<std::string> kEnglishBanks = {"詞彙題", "綜合測驗(克漏字)", "文意選填", "閱讀測驗",
                                                "篇章結構"};

// The cards' names from the top down, each once (a name is drawn over a shadow copy).
std::vector<std::string> cardNames(const HomeRig& rig, const std::vector<std::string>& candidates) {
    // Pairs with the height first, so that sorting puts the names in the order of the cards. A
    // candidate that is not drawn is simply absent from the result.
    std::vector<std::pair<double, std::string>> found;
    for (const auto& name : candidates)
        for (const auto& object : rig.driver.findText(name))
            if (!object.object.isRemoved())
                found.emplace_back(object.y, name);
    std::sort(found.begin(), found.end());
    std::vector<std::string> names;
    // Dropping neighbours is enough, because a name and its shadow copy lie closer together than
    // two cards do and so end up side by side.
    for (const auto& [y, name] : found)
        if (names.empty() || names.back() != name)
            names.push_back(name);
    return names;
}

// With no subject chosen the home scene is still built once, and counted, before it gives way to
// the picker.
TEST(Home, FirstRunGoesOnToThePickerAndCountsTheBuild) {
    HomeRig rig;
    rig.launch();
    EXPECT_EQ(rig.shown, (std::vector<std::string>{"level0", "covermenu"}));
    EXPECT_EQ(rig.driver.existingScenes(), std::vector<std::string>{"covermenu"});
    EXPECT_EQ(rig.keyFile(keys::kOpenTimes), "1");
    EXPECT_EQ(rig.keyFile(keys::kSelect0), "Veltrano");
}

TEST(Home, PickingASubjectListsItsBanksInOrder) {
    HomeRig rig;
    rig.launch();
    rig.pick("英文");
    EXPECT_EQ(rig.driver.currentScene(), "level0");
    EXPECT_EQ(rig.keyFile(keys::kSelect0), "英文");
    EXPECT_TRUE(rig.driver.topmostVisibleText("英文"));
    EXPECT_EQ(cardNames(rig, kEnglishBanks), kEnglishBanks);
    EXPECT_EQ(rig.withId("card").size(), 5u);
    // bookList holds the banks of the current subject only, so its indexes start at 0 for that
    // subject.
    ASSERT_EQ(rig.state.bookList.size(), 5u);
    EXPECT_EQ(rig.state.bookList[1].P, "e2");

    // The custom subject lists the two banks that start-up adds.
    rig.go("covermenu");
    rig.pick("自訂題庫");
    EXPECT_EQ(cardNames(rig, {"我下載的試題", "我製作的試題"}),
              (std::vector<std::string>{"我下載的試題", "我製作的試題"}));
}

TEST(Home, ProgressComesFromTheBanksStarFiles) {
    HomeRig rig;
    rig.keys.writeKey(keys::kSelect0, "英文");
    // Here the files are named by bank code. The shares are 2 %, 99.5 % cut to 99, two that cannot
    // be worked out and count as 0, and no file for e5.
    rig.tables.writeTableFile(Json{{"starCount", 1}, {"allStarCount", 50}}, keys::starCountFile("e1"));
    rig.tables.writeTableFile(Json{{"starCount", 199}, {"allStarCount", 200}}, keys::starCountFile("e2"));
    rig.tables.writeTableFile(Json{{"starCount", 4}, {"allStarCount", 0}}, keys::starCountFile("e3"));
    rig.tables.writeTableFile(Json{{"allStarCount", 80}}, keys::starCountFile("e4"));
    rig.launch();
    ASSERT_EQ(rig.driver.currentScene(), "level0");

    // From the top card down: the texts, and bars only where there is progress.
    std::vector<std::string> percents;
    for (auto text : rig.driver.visibleTexts())
        if (!text.empty() && text.back() == '%')
            percents.push_back(text);
    // The fifth card lies below the fold at the top of the list.
    EXPECT_EQ(percents, (std::vector<std::string>{"2%", "99%", "0%", "0%"}));
    // findText also reaches the card below the fold: the zeros of e3, e4 and e5.
    EXPECT_EQ(rig.driver.findText("0%").size(), 3u);
    auto bars = rig.withId("progress");
    ASSERT_EQ(bars.size(), 2u);
    // The track is 239 wide, so the bars measure 7.17 and 236.61. A percentage of 0 draws no bar,
    // which leaves two.
    EXPECT_NEAR(bars[0].width, 239 * 0.03, 1e-9); // 2 % shows as 3 %
    EXPECT_NEAR(bars[1].width, 239 * 0.99, 1e-9);
    EXPECT_NEAR(bars[0].x - bars[0].width / 2, 31, 1e-9);
}

// The star file is named by the code alone. Both subjects have a bank with the code math1, so
// stars won under one show under the other.
TEST(Home, BanksOfOneCodeShareTheirProgress) {
    HomeRig rig;
    rig.keys.writeKey(keys::kSelect0, "數學(A)");
    rig.tables.writeTableFile(Json{{"starCount", 37}, {"allStarCount", 100}}, keys::starCountFile("math1"));
    rig.launch();
    const auto first = rig.state.bookList.front();
    ASSERT_EQ(first.P, "math1");
    EXPECT_TRUE(rig.driver.topmostVisibleText("37%"));

    rig.go("covermenu");
    rig.pick("數學(B)");
    EXPECT_EQ(rig.state.bookList.front().P, "math1");
    EXPECT_TRUE(rig.driver.topmostVisibleText("37%"));
}

TEST(Home, TheLastBankTappedUnderTheSubjectIsMarked) {
    HomeRig rig;
    rig.keys.writeKey(keys::kSelect0, "國文");
    // Two subjects with an entry each: only the current subject's entry may mark a card.
    rig.tables.writeTableFile(Json{{"國文", "多選題"}, {"英文", "閱讀測驗"}}, keys::kSelect1File);
    rig.launch();
    const std::vector<std::string> chinese = {"單選題", "多選題", "混合題或非選擇題"};
    EXPECT_EQ(cardNames(rig, chinese), chinese);

    const auto& state = rig.state;
    // The theme colour at 40 % over white: a channel of 0.5 becomes 0.2 + 0.6 = 0.8. No cap is
    // needed, as the sum cannot pass 1.
    const Color mark{state.rgb1 * 0.4 + 0.6, state.rgb2 * 0.4 + 0.6, state.rgb3 * 0.4 + 0.6, 1};
    // A lambda, because the cards are drawn anew on the return from the bank and must be looked up
    // again.
    auto strokes = [&] {
        std::vector<Color> colours;
        for (const auto& card : rig.withId("card"))
            colours.push_back(card.object.strokeColor());
        return colours;
    };
    EXPECT_EQ(strokes(), (std::vector<Color>{Color::grey(1), mark, Color::grey(1)}));

    ASSERT_TRUE(rig.driver.tap("混合題或非選擇題"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "level1");
    // The third bank of its subject, counted from 1.
    EXPECT_EQ(rig.state.select11, 3);
    EXPECT_EQ(rig.state.select1, "混合題或非選擇題");
    EXPECT_EQ(rig.tables.readTableFile(keys::kSelect1File),
              (Json{{"國文", "混合題或非選擇題"}, {"英文", "閱讀測驗"}}));

    rig.go("level0");
    EXPECT_EQ(strokes(), (std::vector<Color>{Color::grey(1), Color::grey(1), mark}));
}

// Without a file no card is marked, and the tap has to create the table instead of changing one.
TEST(Home, FirstTapWritesTheLastBankFile) {
    HomeRig rig;
    rig.keys.writeKey(keys::kSelect0, "英文");
    rig.launch();
    for (const auto& card : rig.withId("card"))
        EXPECT_EQ(card.object.strokeColor(), Color::grey(1));
    ASSERT_TRUE(rig.driver.tap("詞彙題"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.tables.readTableFile(keys::kSelect1File), (Json{{"英文", "詞彙題"}}));
    EXPECT_EQ(rig.state.select11, 1);
}

// The bank opens either way; only a choice that the file does not keep is told.
TEST(Home, ABankChoiceThatCannotBeStoredIsToldAndTheBankStillOpens) {
    const struct {
        const char* bank;
        // The second case taps the bank that the file already names, so nothing is lost and no
        // message is due.
        bool told;
    } cases[] = {{"混合題或非選擇題", true}, {"多選題", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bank);
        HomeRig rig;
        rig.keys.writeKey(keys::kSelect0, "國文");
        rig.tables.writeTableFile(Json{{"國文", "多選題"}}, keys::kSelect1File);
        rig.launch();
        {
            // Lives only for the tap. The seeding and the launch before it need a working disk,
            // and the checks after it read the file normally.
            FullDisk full;
            ASSERT_TRUE(rig.driver.tap(c.bank));
            rig.driver.runUntilIdle();
        }
        EXPECT_EQ(rig.driver.currentScene(), "level1");
        EXPECT_EQ(rig.state.select1, c.bank);
        EXPECT_EQ(rig.printed("toast: 題庫選擇無法儲存"), c.told);
        // Holds in both cases: the choice that failed must leave the old table whole, not empty or
        // cut short.
        EXPECT_EQ(rig.tables.readTableFile(keys::kSelect1File), (Json{{"國文", "多選題"}}));
    }
}

TEST(Home, RatingPromptAtTheFixedCounts) {
    struct Case {
        // The stored count before the launch. The launch builds the scene once and adds one, so 99
        // asks at 100.
        int before;
        bool asks;
        const char* answer; // "" when no prompt
        const char* after;
    };
    // YES adds 500 to the raised count, 99 + 1 + 500 = 600, and NO leaves it at 100. The row from
    // 599 lands on 600, the value a YES leads to, and must not ask there.
    const Case cases[] = {
        {98, false, "", "99"},       {99, true, "YES", "600"},   {99, true, "NO", "100"},
        {299, true, "NO", "300"},    {499, true, "YES", "1000"}, {599, false, "", "600"},
        {2499, true, "YES", "3000"},
    };
    for (const auto& c : cases) {
        HomeRig rig;
        rig.keys.writeKey(keys::kSelect0, "英文");
        rig.keys.writeKey(keys::kOpenTimes, c.before);
        rig.launch();
        EXPECT_EQ(rig.driver.topmostVisibleText("給予評分").has_value(), c.asks) << c.before;
        if (c.asks) {
            EXPECT_TRUE(rig.driver.topmostVisibleText("喜歡這個APP嗎?\n希望您可以給我們評分唷!")) << c.before;
            ASSERT_TRUE(rig.driver.tap(c.answer)) << c.before;
            rig.driver.runUntilIdle();
            EXPECT_FALSE(rig.driver.topmostVisibleText("給予評分")) << c.before;
        }
        EXPECT_EQ(rig.keyFile(keys::kOpenTimes), c.after) << c.before;
        const auto& requests = rig.engine.runtime.system().storeRequests();
        const bool rated = std::string_view(c.answer) == "YES";
        // Only YES reaches the store, and it does so once.
        ASSERT_EQ(requests.size(), rated ? 1u : 0u) << c.before;
        if (rated) {
            EXPECT_EQ(requests[0].popup, engine::StorePopup::rating);
            EXPECT_EQ(requests[0].androidPackageName, rig.state.editionRecord.input_androidAppPackageName);
            EXPECT_EQ(requests[0].iOSAppId, rig.state.editionRecord.input_iOSAppId);
        }
        EXPECT_EQ(rig.driver.currentScene(), "level0");
    }
}

// The launch counts 99 and the return 100, while the settings in between add nothing. Leaving
// without an answer gives no bonus, so the count stays at 100.
TEST(Home, EveryReturnCountsAndAPromptGoesWithTheScene) {
    HomeRig rig;
    rig.keys.writeKey(keys::kSelect0, "英文");
    rig.keys.writeKey(keys::kOpenTimes, 98);
    rig.launch();
    rig.go("setting");
    rig.go("level0");
    EXPECT_EQ(rig.keyFile(keys::kOpenTimes), "100");
    EXPECT_TRUE(rig.driver.topmostVisibleText("給予評分"));
    // Left unanswered, the prompt leaves with the home scene.
    rig.go("setting");
    EXPECT_FALSE(rig.driver.topmostVisibleText("給予評分"));
    EXPECT_EQ(rig.keyFile(keys::kOpenTimes), "100");
}

TEST(Home, ScrollPositionKeptExceptAfterAPick) {
    HomeRig rig;
    rig.keys.writeKey(keys::kSelect0, "英文");
    rig.launch();
    // The name's height with the list at the top; offsets below are measured from it.
    const double top = rig.nameY("閱讀測驗");

    // A drag that starts on a card scrolls the list and opens nothing.
    rig.driver.drag(160, 400, 160, 300, 200);
    rig.driver.advance(2000); // let the fling run out
    EXPECT_EQ(rig.driver.currentScene(), "level0");
    const double scrolled = rig.nameY("閱讀測驗") - top;
    // Negative, since the list moves up. Only a bound is checked, because the exact distance
    // depends on the drag and its fling.
    EXPECT_LT(scrolled, -50);

    // Into a bank and back: where it was.
    ASSERT_TRUE(rig.driver.tap("閱讀測驗"));
    rig.driver.runUntilIdle();
    ASSERT_EQ(rig.driver.currentScene(), "level1");
    // The tap on the bank stores the offset exactly, so the way back can restore it without a
    // jump.
    EXPECT_EQ(rig.keys.readNumber(keys::kLevel0YYYYY), scrolled);
    rig.go("level0");
    EXPECT_DOUBLE_EQ(rig.nameY("閱讀測驗") - top, scrolled);

    // Through the settings and back by its back button.
    rig.go("setting");
    // The settings' back button is hit by position, at the left end of the title bar and halfway
    // down it.
    rig.driver.tapAt(20, rig.state.topBgY0 + rig.state.topBgY / 2);
    rig.driver.runUntilIdle();
    ASSERT_EQ(rig.driver.currentScene(), "level0");
    EXPECT_DOUBLE_EQ(rig.nameY("閱讀測驗") - top, scrolled);

    // After a pick, even of the same subject, the list starts at the top.
    rig.go("covermenu");
    rig.pick("英文");
    EXPECT_DOUBLE_EQ(rig.nameY("閱讀測驗"), top);

    // A later launch comes back to where the last run left the list.
    rig.keys.writeKey(keys::kLevel0YYYYY, -120);
    // A second rig over the same folder stands for the next run. Its heights can be compared with
    // the first rig's, as both lay out the same list.
    HomeRig again(rig.folder.path());
    again.launch();
    EXPECT_DOUBLE_EQ(again.nameY("閱讀測驗") - top, -120);
}

TEST(Home, KeysTooLargeToReadStartFromNeverSet) {
    HomeRig rig;
    rig.keys.writeKey(keys::kSelect0, "英文");
    // Both texts are numbers beyond the range of a double, which ends near 1.8e308. They must
    // count as never set, because an infinite offset would carry the cards out of reach.
    rig.keys.writeKey(keys::kLevel0YYYYY, "-1e309");
    rig.keys.writeKey(keys::kOpenTimes, "1e999");
    // Stored beforehand so that first-run defaults, if wrongly applied, would show as a changed
    // value.
    rig.keys.writeKey(keys::kSettingRandomAnswer, "0");
    rig.launch();
    ASSERT_EQ(rig.driver.currentScene(), "level0");
    // The list stands at the top: the cards show and take taps.
    EXPECT_EQ(cardNames(rig, kEnglishBanks), kEnglishBanks);
    EXPECT_TRUE(rig.driver.topmostVisibleText("詞彙題"));
    // The visit count starts again, but this was no first run: the option order stays shuffled.
    EXPECT_EQ(rig.keyFile(keys::kOpenTimes), "1");
    EXPECT_EQ(rig.keyFile(keys::kSettingRandomAnswer), "0");
    ASSERT_TRUE(rig.driver.tap("詞彙題"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "level1");
    // The tap stores the current offset, which replaces the unreadable text.
    EXPECT_EQ(rig.keyFile(keys::kLevel0YYYYY), "0");
}

TEST(Home, ShortDragOnACardStillOpensTheBank) {
    HomeRig rig;
    rig.keys.writeKey(keys::kSelect0, "英文");
    rig.launch();
    const auto card = rig.driver.topmostVisibleText("文意選填");
    ASSERT_TRUE(card);
    // A move of 10 still counts as a tap, whereas the drag of 100 in the scroll test opens
    // nothing.
    rig.driver.drag(160, card->y, 160, card->y + 10, 100);
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "level1");
    EXPECT_EQ(rig.state.select1, "文意選填");
}

TEST(Home, HeaderButtonsLeadToThePickerAndTheSettings) {
    HomeRig rig;
    rig.keys.writeKey(keys::kSelect0, "英文");
    rig.launch();
    // Kept as a number, because the title is gone once another scene is shown. The header stands
    // at the same height after the return.
    const double titleY = rig.driver.topmostVisibleText("英文")->y;
    rig.driver.tapAt(295, titleY);
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "covermenu");

    rig.go("level0");
    rig.driver.tapAt(22, titleY);
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "setting");
    // Opening the picker and leaving it without a pick keeps the subject.
    EXPECT_EQ(rig.keyFile(keys::kSelect0), "英文");
}

TEST(Home, NoSubjectButtonWithoutSubjectsToChooseFrom) {
    HomeRig rig;
    rig.keys.writeKey(keys::kSelect0, "英文");
    rig.launch();
    // Changed only after the launch, so the scene has to be built again before the button goes.
    rig.state.editionRecord.input_titleText = {"英文"};
    rig.go("setting");
    rig.go("level0");
    // The same spot leads to the picker when there are subjects to choose from.
    rig.driver.tapAt(295, rig.driver.topmostVisibleText("英文")->y);
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "level0");
}

TEST(Home, LongNamesShrinkToFitTheCard) {
    HomeRig rig;
    rig.keys.writeKey(keys::kSelect0, "英文");
    rig.launch();
    const double plain = rig.driver.topmostVisibleText("詞彙題")->object.state().fontSize;
    EXPECT_DOUBLE_EQ(plain, 16.8);

    const std::string longName = "一個名稱很長很長很長很長很長很長很長很長很長很長很長的題庫";
    // Subject, name and code of an added bank, which appears in the list with the next build.
    rig.state.editionRecord.input_level0ccc.push_back({"英文", longName, "e9"});
    rig.go("setting");
    rig.go("level0");
    auto drawn = rig.driver.findText(longName);
    ASSERT_EQ(drawn.size(), 2u); // the copy and the name, at one size
    EXPECT_DOUBLE_EQ(drawn[0].object.state().fontSize, drawn[1].object.state().fontSize);
    EXPECT_LT(drawn[1].object.state().fontSize, 16.8);
    // The shrunk name must also keep to 0.45 of 83.3 in height, about 37.5.
    EXPECT_LE(drawn[1].height, 0.45 * 83.3);
}

TEST(Home, DesktopResumesOnlyAtLaunch) {
    HomeRig rig;
    // Set before the launch, since the resume is decided when the first home scene is built.
    rig.engine.host.setPlatform("Win");
    rig.keys.writeKey(keys::kSelect0, "英文");
    rig.tables.writeTableFile(
        Json{{"select11", 2}, {"select1", "綜合測驗(克漏字)"}, {"select2", 0}, {"nowNum", 4}},
        keys::kLLLLLFile);
    rig.launch();
    // The resume passes through the bank's own scene on its way to the quiz. A select2 of 0 is a
    // valid place, unlike a select11 of 0.
    EXPECT_EQ(rig.shown, (std::vector<std::string>{"level0", "level1", "quiz"}));
    EXPECT_EQ(rig.state.select11, 2);
    EXPECT_EQ(rig.state.select1, "綜合測驗(克漏字)");

    // A later return stays home; the bank codes show on the cards.
    rig.go("level0");
    EXPECT_EQ(rig.driver.currentScene(), "level0");
    EXPECT_TRUE(rig.driver.topmostVisibleText("e1"));

    // A bank tap empties the record.
    ASSERT_TRUE(rig.driver.tap("詞彙題"));
    rig.driver.runUntilIdle();
    // An empty object is no complete record, so a later launch would find nothing to resume.
    EXPECT_EQ(rig.tables.readTableFile(keys::kLLLLLFile), Json::object());
}

TEST(Home, TheSearchEditionShowsBankNumbersAndLeadsToTheSearch) {
    HomeRig rig;
    rig.engine.host.setPlatform("Win");
    rig.config.edition = app::Edition::Grelvish;
    rig.keys.writeKey(keys::kSelect0, "國文");
    rig.launch();
    // A reference into the live record: the numbers set here reach the cards with the next build.
    // The version follows in brackets only where there is one, as in A17(2) against A18.
    auto& banks = rig.state.editionRecord.input_level0ccc;
    banks[0].Number = "A17";
    banks[0].version = "2";
    banks[1].Number = "A18";
    rig.go("setting");
    rig.go("level0");
    EXPECT_TRUE(rig.driver.topmostVisibleText("A17(2)"));
    EXPECT_TRUE(rig.driver.topmostVisibleText("A18"));
    EXPECT_FALSE(rig.driver.topmostVisibleText("cn1")) << "the number in place of the desktop's code";

    // Written after the launch, so it resumes nothing here. It is there to show that the way to
    // the search empties the record, as a bank tap does.
    rig.tables.writeTableFile(Json{{"select11", 1}, {"select1", "單選題"}, {"select2", 0}}, keys::kLLLLLFile);
    rig.driver.tapAt(250, rig.driver.topmostVisibleText("國文")->y);
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "searchSubject");
    EXPECT_EQ(rig.tables.readTableFile(keys::kLLLLLFile), Json::object());
    EXPECT_EQ(rig.state.previousPage, "level0");
}

} // namespace
