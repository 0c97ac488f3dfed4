/*
 * Tests the home scene of an edition without financialMode: its cards, progress bars, header
 * buttons and promotion. ExamRig registers the scenes without a launch, so a test first writes its
 * star files, tables and keys, and then calls open(), which stores the subject and builds the
 * scene from them. Results are read back from drawn objects by id, from the app state and from the
 * stored files. Data changed after a build shows only once the scene is built again, which is what
 * rebuild() is for.
 */
#include "HomeRig.h"
#include "app/config/EditionRecord.h"
#include "app/startup/view/registerScenes.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Json;

// The home scene of an edition without financialMode over the app's pictures, light theme, with
// a title bar 20 + 33 high.
struct ExamRig : AppRig {
    // No start-up runs here, so the edition record is set by hand next to the edition itself.
    ExamRig() : AppRig(Pictures::app) {
        useTitleBar();
        useStartColour();
        config.edition = app::Edition::Corsavin;
        state.editionRecord = app::editionRecordOf(app::Edition::Corsavin);
        app::registerScenes(context);
    }
    // The subject goes into its key first, because the scene takes it from there when it is built.
    void open(std::string_view subject) {
        keys.writeKey(keys::kSelect0, subject);
        rebuild();
    }
    // Builds the home scene once more, by way of the settings.
    void rebuild() {
        go("setting");
        go("level0");
    }
    std::vector<testhost::FoundObject> withId(std::string_view id) const { return driver.findId(id); }
    // A height inside the title bar at which the header buttons take taps. With topBgY0 at 20 and
    // topBgY at 33 it is 20 + 26.4 = 46.4.
    double headerLine() const { return state.topBgY0 + 0.8 * state.topBgY; }
    // Goes by the button's existence, not its alpha, so it is already true while the promotion is
    // still fading in.
    bool promotionShown() const { return !withId("promotionOpen").empty(); }
};

// Runs the real start-up and pick instead of ExamRig's shortcut. The subject has five banks in its
// list, but the third is not drawn here.
TEST(ExamHome, ReachedInTheEditionAfterAPickListingTwoExamsOfTheSubject) {
    HomeRig rig;
    rig.config.edition = app::Edition::Corsavin;
    rig.launch();
    EXPECT_EQ(rig.shown, (std::vector<std::string>{"level0", "covermenu"}));
    rig.pick("英文");
    ASSERT_EQ(rig.driver.currentScene(), "level0");
    EXPECT_EQ(rig.withId("card").size(), 2u);
    EXPECT_TRUE(rig.driver.topmostVisibleText("詞彙題"));
    EXPECT_TRUE(rig.driver.topmostVisibleText("綜合測驗(克漏字)"));
    EXPECT_FALSE(rig.driver.topmostVisibleText("文意選填"));
    for (const auto& text : rig.driver.visibleTexts())
        EXPECT_FALSE(!text.empty() && text.back() == '%') << "no percentage is drawn: " << text;
    // One build at launch, before the picker took over, and one after the pick.
    EXPECT_EQ(rig.keyFile(keys::kOpenTimes), "2");
}

TEST(ExamHome, CardsInTheirPlacesWithThePictureOfTheirPosition) {
    ExamRig rig;
    rig.open("Quillomar");
    const auto cards = rig.withId("card");
    ASSERT_EQ(cards.size(), 5u) << "the first five banks, whatever their subject";
    const double s = rig.context.s();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Cards follow each other at a step of 97 times the scale s: for s = 1 they lie 89, 186,
        // 283, 380 and 477 below the title bar. The widths below do not depend on s.
        EXPECT_NEAR(cards[i].y - rig.state.topBgY0 - rig.state.topBgY, 89 * s + 97 * s * i, 1e-9);
        EXPECT_NEAR(cards[i].width, 298, 1e-9);
    }
    const auto pictures = rig.withId("cardPicture");
    ASSERT_EQ(pictures.size(), 5u);
    EXPECT_NEAR(pictures[0].width, 46, 1e-9) << "half its natural size";
    EXPECT_NEAR(pictures[0].x, 268, 1e-9);
    // The picture sits a tenth of 85 scaled units above the card's own y, which is 8.5 for s = 1.
    EXPECT_NEAR(pictures[0].y, cards[0].y - 0.1 * 85 * s, 1e-9);

    const auto title = rig.driver.topmostVisibleText("Quillomar");
    ASSERT_TRUE(title);
    // x is the middle of the text, so half the width is taken off to get its left edge.
    EXPECT_NEAR(title->x - title->width / 2, 25, 1e-9);
    EXPECT_NEAR(title->y, rig.state.topBgY0 + 0.75 * rig.state.topBgY, 1e-9);
}

TEST(ExamHome, ProgressIsAStubForLittleAShareBeyondAndNothingWithoutStars) {
    ExamRig rig;
    // Files are named by the card's position, not by a bank code: 5 %, 9 %, no file for the third,
    // no stars to divide by for the fourth, and 150 % for the fifth.
    rig.tables.writeTableFile(Json{{"starCount", 5}, {"allStarCount", 100}}, "1_starCount.json");
    rig.tables.writeTableFile(Json{{"starCount", 9}, {"allStarCount", 100}}, "2_starCount.json");
    rig.tables.writeTableFile(Json{{"starCount", 4}, {"allStarCount", 0}}, "4_starCount.json");
    rig.tables.writeTableFile(Json{{"starCount", 300}, {"allStarCount", 200}}, "5_starCount.json");
    rig.open("Quillomar");

    const auto bars = rig.withId("progress");
    ASSERT_EQ(bars.size(), 3u) << "cards 3 (no file) and 4 (no stars to be had) show the empty track";
    // The full track is 52 wide. 5 % is drawn as a bar of 10.4, a fifth of the track, and partly
    // hidden again by the cover below; 9 % is drawn as it is, 0.09 * 52 = 4.68; 150 % stops at 52.
    EXPECT_NEAR(bars[0].width, 10.4, 1e-9);
    EXPECT_NEAR(bars[1].width, 4.68, 1e-9);
    EXPECT_NEAR(bars[2].width, 52, 1e-9) << "never past the track";
    for (const auto& bar : bars)
        EXPECT_NEAR(bar.x - bar.width / 2, 241, 1e-9);

    const auto covers = rig.withId("progressCover");
    ASSERT_EQ(covers.size(), 1u);
    // The cover starts 2.6 into the bar and runs 15.6 on, to 18.2, well past the bar's end at
    // 10.4. Its fill has to be the track's colour, or it would show as a patch.
    EXPECT_NEAR(covers[0].y, bars[0].y, 1e-9);
    EXPECT_NEAR(covers[0].x - covers[0].width / 2 - 241, 2.6, 1e-9) << "the stub left showing";
    EXPECT_NEAR(covers[0].width, 15.6, 1e-9);
    EXPECT_EQ(covers[0].fill, Color::grey(0.89));

    // Card 1 of another subject reads the same file.
    rig.open("英文");
    // This subject has two cards, so the files of positions 1 and 2 give one stub with its cover
    // and one plain bar.
    ASSERT_EQ(rig.withId("progress").size(), 2u);
    EXPECT_EQ(rig.withId("progressCover").size(), 1u);
}

TEST(ExamHome, ACardTapMarksTheBankAndOpensItsPapers) {
    ExamRig rig;
    // An entry of another subject, which the tap has to leave in the file.
    rig.tables.writeTableFile(Json{{"國文", "單選題"}}, keys::kSelect1File);
    rig.open("英文");
    ASSERT_TRUE(rig.driver.tap("綜合測驗(克漏字)"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "level1");
    // The bank's position in the list, counted from 1.
    EXPECT_EQ(rig.state.select11, 2);
    EXPECT_EQ(rig.state.select1, "綜合測驗(克漏字)");
    EXPECT_EQ(rig.file(keys::kSelect1File), (Json{{"國文", "單選題"}, {"英文", "綜合測驗(克漏字)"}}));

    rig.go("level0");
    const auto& state = rig.state;
    // The light theme marks with the start colour brightened by 1.3 and capped at 1 per channel:
    // 0.5 becomes 0.65, while 0.9 would be 1.17 and becomes 1.
    const Color mark{std::min(state.rgb1 * 1.3, 1.0), std::min(state.rgb2 * 1.3, 1.0),
                     std::min(state.rgb3 * 1.3, 1.0), 1};
    std::vector<Color> strokes;
    for (const auto& card : rig.withId("card")) {
        strokes.push_back(card.object.strokeColor());
        EXPECT_EQ(card.object.strokeWidth(), 2.4);
    }
    // Only the stroke's colour tells the marked card; both have the same stroke width.
    EXPECT_EQ(strokes, (std::vector<Color>{Color::grey(1), mark}));
}

TEST(ExamHome, DarkThemeCardsAndTrack) {
    ExamRig rig;
    rig.useDark();
    rig.tables.writeTableFile(Json{{"英文", "詞彙題"}}, keys::kSelect1File);
    rig.tables.writeTableFile(Json{{"starCount", 5}, {"allStarCount", 100}}, "1_starCount.json");
    rig.open("英文");
    // The card's fill is the mark at 0.55 of its strength, for example 0.4706 * 0.55 = 0.2588 in
    // green.
    const Color card{0.21741176470588233, 0.25882352941176473, 0.3140392156862745, 1};
    const Color mark{0.39529411764705885, 0.47058823529411764, 0.5709803921568627, 1};
    std::vector<Color> strokes;
    for (const auto& found : rig.withId("card")) {
        EXPECT_EQ(found.fill, card);
        EXPECT_EQ(found.object.strokeWidth(), 2);
        strokes.push_back(found.object.strokeColor());
    }
    // An unmarked card has a stroke of its own fill colour, so no outline stands out.
    EXPECT_EQ(strokes, (std::vector<Color>{mark, card}));
    ASSERT_EQ(rig.withId("progressCover").size(), 1u);
    EXPECT_EQ(rig.withId("progressCover")[0].fill, Color::grey(0.96)) << "the dark theme's track";
}

TEST(ExamHome, HeaderButtonsAndTheSubjectButtonOnlyWithSubjectsToPick) {
    ExamRig rig;
    rig.open("Quillomar");
    // The buttons are hit by position: 250 leads to the picker and 288 to the settings.
    rig.driver.tapAt(250, rig.headerLine());
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "covermenu") << "no subject is kept from its button here";

    rig.go("level0");
    rig.driver.tapAt(288, rig.headerLine());
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "setting");

    // With a single subject left, the same tap at 250 must do nothing. The changed record takes
    // effect because the home scene is built anew on the way back from the settings.
    rig.state.editionRecord.input_titleText = {"英文"};
    rig.go("level0");
    rig.driver.tapAt(250, rig.headerLine());
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "level0");
}

TEST(ExamHome, PromotionShowsAtTheCountsTheCorrectionsSwitchOn) {
    ExamRig rig;
    rig.tables.writeTableFile(Json{{"coop", {{"QQ", "合作App"}}}}, keys::kDownloadedQuestionsFile);
    // The build itself adds one before the check, so 49 is stored to arrive at 50.
    rig.keys.writeKey(keys::kOpenTimes1, 49);
    rig.open("Quillomar");
    EXPECT_EQ(rig.keyFile(keys::kOpenTimes1), "50");
    ASSERT_TRUE(rig.promotionShown());
    EXPECT_EQ(rig.withId("promotionOpen").front().alpha, 0) << "fading in";

    // The veil takes every touch, from the start of its fade: the cards underneath do nothing.
    rig.driver.tapAt(160, 440);
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "level0");
    // After 250 the fade has ended and the button is fully opaque.
    rig.driver.advance(250);
    EXPECT_EQ(rig.withId("promotionOpen").front().alpha, 1);

    ASSERT_TRUE(rig.driver.tap(rig.withId("promotionClose").front().object));
    rig.driver.runUntilIdle();
    EXPECT_FALSE(rig.promotionShown());
    EXPECT_EQ(rig.keyFile(keys::kOpenTimes1), "50") << "closing leaves the count";

    // Other subjects count nothing.
    rig.open("英文");
    EXPECT_EQ(rig.keyFile(keys::kOpenTimes1), "50");

    // The first build makes it 149, which shows nothing, and the second 150, which shows the
    // promotion again.
    rig.keys.writeKey(keys::kOpenTimes1, 148);
    rig.open("Quillomar");
    EXPECT_FALSE(rig.promotionShown());
    rig.rebuild();
    ASSERT_TRUE(rig.promotionShown());
    EXPECT_EQ(rig.keyFile(keys::kOpenTimes1), "150");

    ASSERT_TRUE(rig.driver.tap(rig.withId("promotionOpen").front().object));
    rig.driver.runUntilIdle();
    const auto& requests = rig.engine.runtime.system().storeRequests();
    // A single request in the whole test also proves that closing the promotion earlier sent none.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].popup, engine::StorePopup::storePage);
    EXPECT_EQ(requests[0].androidPackageName, rig.state.editionRecord.promotedAndroidPackageName);
    EXPECT_EQ(requests[0].iOSAppId, rig.state.editionRecord.promotedIOSAppId);
    // Opening the store adds 500 to the count, 150 + 500 = 650, which jumps over the counts in
    // between.
    EXPECT_EQ(rig.keyFile(keys::kOpenTimes1), "650");
    EXPECT_FALSE(rig.promotionShown());
}

TEST(ExamHome, NoPromotionAndNoCountWithoutTheCoopEntry) {
    // A table without the entry and one whose entry is empty must behave alike. Starting from 49
    // makes a wrong count visible twice: the promotion would show and the key would read 50.
    for (const Json& corrections : {Json::object(), Json{{"coop", Json::object()}}}) {
        ExamRig rig;
        rig.tables.writeTableFile(corrections, keys::kDownloadedQuestionsFile);
        rig.keys.writeKey(keys::kOpenTimes1, 49);
        rig.open("Quillomar");
        EXPECT_FALSE(rig.promotionShown()) << corrections.dump();
        EXPECT_EQ(rig.keyFile(keys::kOpenTimes1), "49");
    }
    ExamRig missing;
    missing.open("Quillomar");
    EXPECT_FALSE(missing.promotionShown());
    // Not even a zero is stored while nothing is counted.
    EXPECT_FALSE(missing.documents.exists(keys::kOpenTimes1));
    EXPECT_FALSE(missing.state.downloadedQuestions);

    // A table that arrives later in the run counts from the next build.
    missing.tables.writeTableFile(Json{{"coop", {{"QQ", "x"}}}}, keys::kDownloadedQuestionsFile);
    missing.keys.writeKey(keys::kOpenTimes1, 49);
    missing.rebuild();
    EXPECT_TRUE(missing.promotionShown());
}

} // namespace
