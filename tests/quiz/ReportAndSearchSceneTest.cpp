/*
 * Covers the two buttons that open a web page over a question: the report form and the search
 * view. Both use the one group in the view state, so a test follows that field along with the
 * host's web views and their history. A search can be parked aside and brought back, and it then
 * lives until the question changes. Loads go to the test host, which can hold them back to show
 * the state before a page arrives. Editions, the custom subject, a browser setting and the desktop
 * platform change which buttons appear or where a search opens.
 */
#include "app/StoredKeys.h"
#include "quiz/QuizRig.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using quiz::QuizRig;

// Ends at the equals sign, because the question's tag is appended directly to it.
constexpr const char* kForm = "https://forms.test/viewform?entry.1=";
constexpr const char* kSearch = "https://search.test/search?q=";
// The search view's bar under the status bar (topBgY0 20, 35 high), button by button.
constexpr double kBarY = 20 + 35 / 2.0;
// The five buttons are tapped at steps of 64, from 32 to 288.
constexpr double kBackX = 32;
constexpr double kForwardX = 96;
constexpr double kReloadX = 160;
constexpr double kParkX = 224;
constexpr double kCloseX = 288;

struct ReportAndSearch : ::testing::Test {
    QuizRig rig;

    // Sets the addresses and data version before any test enters the quiz; each test then calls
    // start() itself, after whatever settings it needs.
    ReportAndSearch() {
        rig.state.editionRecord.input_quizReport = kForm;
        rig.state.editionRecord.dataVersion = "1.8";
        rig.config.addresses.webSearch = "https://search.test";
        rig.config.addresses.examSearch = "https://exams.test";
    }

    // Two questions; the first with this text.
    void start(std::optional<std::string> Q = "3 + 4 = ?") {
        auto list = quiz::paper(2);
        // This name is what the report sends to identify the question.
        list[0]->N = "cn_113_7";
        list[0]->Q = std::move(Q);
        rig.startQuiz(list);
    }

    // A reference to the field itself, so a later call sees a group that was replaced or emptied
    // in the meantime.
    engine::Group& formGroup() { return rig.context.viewState.formGroup; }
    // True for a parked search too, since it is moved and not removed.
    bool formOpen() { return formGroup() && !formGroup().isRemoved(); }
    engine::WebView page() {
        auto views = rig.driver.webViews();
        // An empty view stands for no page at all; otherwise the last one listed is taken.
        return views.empty() ? engine::WebView{} : views.back();
    }
    std::vector<std::string> history() { return rig.engine.native.history(page()); }
    void tapBar(double x) {
        rig.driver.tapAt(x, kBarY);
        rig.driver.runUntilIdle();
    }
    double iconAlpha(std::string_view id) {
        auto found = rig.driver.findId(id);
        // No icon has an alpha of -1, so a missing one fails the comparison instead of passing as
        // dimmed.
        return found.empty() ? -1 : found.front().alpha;
    }
};

TEST_F(ReportAndSearch, TheReportOpensTheFormForTheQuestionAndItsDataVersion) {
    start();
    auto report = rig.driver.topmostVisibleText("問題回報");
    ASSERT_TRUE(report);
    EXPECT_DOUBLE_EQ(report->x, 280);
    ASSERT_TRUE(rig.driver.tap("問題回報"));
    ASSERT_TRUE(formOpen());
    EXPECT_EQ(history(), std::vector<std::string>{std::string(kForm) + "cn_113_7(1.8)"});
    const engine::Bounds box = page().contentBounds();
    // The page starts right below the bar, at 20 + 35 = 55, and runs down to 480.
    EXPECT_DOUBLE_EQ(box.yMin, 20 + 35);
    EXPECT_DOUBLE_EQ(box.yMax, 480);

    ASSERT_TRUE(rig.driver.tap("返 回"));
    EXPECT_FALSE(formOpen());
    EXPECT_FALSE(rig.context.viewState.formGroup) << "the field is emptied";
    EXPECT_TRUE(rig.driver.webViews().empty());
}

TEST_F(ReportAndSearch, TheReportOfOtherEditionsAndVersions) {
    struct Case {
        app::Edition edition;
        std::optional<std::string> version;
        std::optional<int> examType;
        std::string tag;
    };
    // The tag is the name, then the exam type, then the version in brackets. The type is added
    // only for Jorvalis and only when one is chosen: 3 gives cn_113_7_3(1.8) there, but
    // cn_113_7(1.8) for Veltrano. Without a version, 1.0 is used.
    for (const auto& c : std::vector<Case>{
             {app::Edition::Veltrano, std::nullopt, std::nullopt, "cn_113_7(1.0)"},
             {app::Edition::Veltrano, "1.8", 3, "cn_113_7(1.8)"},
             {app::Edition::Jorvalis, "1.8", 3, "cn_113_7_3(1.8)"},
             {app::Edition::Jorvalis, "1.8", std::nullopt, "cn_113_7(1.8)"},
         }) {
        SCOPED_TRACE(c.tag);
        // A new rig for each case, so no edition, version or exam type carries over from the one
        // before.
        QuizRig other;
        other.state.editionRecord.input_appTitle = std::string(app::editionTitle(c.edition));
        other.state.editionRecord.input_quizReport = kForm;
        other.state.editionRecord.dataVersion = c.version;
        other.state.ChooseExamType = c.examType;
        auto list = quiz::paper(1);
        list[0]->N = "cn_113_7";
        other.startQuiz(list);
        ASSERT_TRUE(other.driver.tap("問題回報"));
        auto views = other.driver.webViews();
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0].url(), std::string(kForm) + c.tag);
        // The default is also written back to the edition record, not just used in the address.
        EXPECT_EQ(other.state.editionRecord.dataVersion, c.version.value_or("1.0"));
    }
}

TEST_F(ReportAndSearch, TheBottomBarWaitsWhileAFormIsShown) {
    start();
    ASSERT_TRUE(rig.driver.tap("問題回報"));
    for (const char* button : {"下一題", "上一題", "結束測驗"}) {
        // The taps still find their buttons under the open form; it is their effect that is held
        // off, as the checks below show.
        ASSERT_TRUE(rig.driver.tap(button));
        rig.driver.runUntilIdle();
    }
    EXPECT_EQ(rig.counter(), "1/2");
    EXPECT_FALSE(rig.shows("是否要結束測驗?"));
    EXPECT_FALSE(rig.shows("已經是第一題了"));
    EXPECT_TRUE(formOpen());

    ASSERT_TRUE(rig.driver.tap("返 回"));
    ASSERT_TRUE(rig.driver.tap("下一題"));
    EXPECT_EQ(rig.counter(), "2/2");
}

TEST_F(ReportAndSearch, TheSearchViewLooksTheQuestionUpAndFollowsItsHistory) {
    start();
    auto search = rig.driver.topmostVisibleText("查詢問題");
    ASSERT_TRUE(search);
    EXPECT_DOUBLE_EQ(search->x, 40);
    // Holding the load keeps the view in its state before the first page, where both arrows are
    // still at full alpha.
    rig.engine.native.holdLoads(true);
    ASSERT_TRUE(rig.driver.tap("查詢問題"));
    ASSERT_TRUE(formOpen());
    EXPECT_EQ(iconAlpha("searchBack"), 1) << "before the first page";
    EXPECT_EQ(iconAlpha("searchForward"), 1);
    ASSERT_TRUE(rig.engine.native.finishLoad(page()));
    rig.driver.runUntilIdle();
    // Spaces turn into plus signs, so the question's own plus has to be sent as %2B to stay apart
    // from them.
    EXPECT_EQ(history(), std::vector<std::string>{std::string(kSearch) + "3+%2B+4+%3D+%3F"});
    // With a single page in the history there is nowhere to go either way, so both arrows dim.
    EXPECT_EQ(iconAlpha("searchBack"), 0.3);
    EXPECT_EQ(iconAlpha("searchForward"), 0.3);
    // From here on loads finish by themselves, and the steps below need no finishLoad.
    rig.engine.native.holdLoads(false);

    rig.engine.native.navigate(page(), "https://search.test/result");
    rig.driver.runUntilIdle();
    EXPECT_EQ(iconAlpha("searchBack"), 1);
    tapBar(kBackX);
    EXPECT_EQ(page().url(), std::string(kSearch) + "3+%2B+4+%3D+%3F");
    EXPECT_EQ(iconAlpha("searchBack"), 0.3);
    // Going back leaves the result page ahead, so the dimming changes sides.
    EXPECT_EQ(iconAlpha("searchForward"), 1);
    tapBar(kForwardX);
    EXPECT_EQ(page().url(), "https://search.test/result");
    // Counted before the reload, to tell a page loaded again from one added to the history.
    const auto loads = history().size();
    tapBar(kReloadX);
    EXPECT_EQ(page().url(), "https://search.test/result");
    EXPECT_EQ(history().size(), loads) << "a reload is no new page";

    tapBar(kCloseX);
    EXPECT_FALSE(formOpen());
    EXPECT_FALSE(rig.context.viewState.formGroup);
}

TEST_F(ReportAndSearch, AParkedSearchComesBackOnItsPageUntilTheQuestionChanges) {
    start();
    ASSERT_TRUE(rig.driver.tap("查詢問題"));
    rig.engine.native.navigate(page(), "https://search.test/result");
    rig.driver.runUntilIdle();
    tapBar(kParkX);
    ASSERT_TRUE(formOpen());
    // Parking shifts the group aside and leaves its page loaded, which is why formOpen() still
    // holds.
    EXPECT_EQ(formGroup().x(), 600);

    // Parked, it leaves the report alone, and the report leaves it.
    ASSERT_TRUE(rig.driver.tap("問題回報"));
    EXPECT_EQ(rig.driver.webViews().size(), 1u);
    EXPECT_EQ(page().url(), "https://search.test/result");

    // Kept to prove that the second tap brings back this very group and does not build another.
    const engine::Group parked = formGroup();
    ASSERT_TRUE(rig.driver.tap("查詢問題"));
    EXPECT_EQ(formGroup(), parked);
    EXPECT_EQ(formGroup().x(), 0);
    // The two entries are the first search and the result page reached from it.
    EXPECT_EQ(history().size(), 2u) << "no new load";
    EXPECT_EQ(page().url(), "https://search.test/result");

    // The bottom bar acts while it is parked, and the next question ends it.
    tapBar(kParkX);
    ASSERT_TRUE(rig.driver.tap("下一題"));
    EXPECT_EQ(rig.counter(), "2/2");
    // A parked search belongs to its question, so moving on removes it, although the bar itself
    // was free to act.
    EXPECT_FALSE(formOpen());
    ASSERT_TRUE(rig.driver.tap("查詢問題"));
    // A single entry shows a new view: nothing of the old history is left, and the text is now 題目2
    // in percent-encoded UTF-8.
    EXPECT_EQ(history(), std::vector<std::string>{std::string(kSearch) + "%E9%A1%8C%E7%9B%AE2"});
}

TEST_F(ReportAndSearch, WhereTheButtonsAreLeftOut) {
    {
        SCOPED_TRACE("a question without text");
        // With empty text there is nothing to look up, but the question can still be reported by
        // its name.
        start(std::string(""));
        EXPECT_FALSE(rig.driver.topmostVisibleText("查詢問題"));
        EXPECT_TRUE(rig.driver.topmostVisibleText("問題回報"));
    }
    {
        SCOPED_TRACE("the custom subject");
        QuizRig custom;
        // The other way round from the block above: here the report is left out and the search
        // stays.
        custom.state.select0 = "自訂題庫";
        custom.startQuiz(quiz::paper(1));
        EXPECT_FALSE(custom.driver.topmostVisibleText("問題回報"));
        EXPECT_TRUE(custom.driver.topmostVisibleText("查詢問題"));
    }
    {
        SCOPED_TRACE("an edition that does not search");
        QuizRig fandoral;
        fandoral.state.editionRecord.input_appTitle = std::string(app::editionTitle(app::Edition::Fandoral));
        fandoral.startQuiz(quiz::paper(1));
        EXPECT_FALSE(fandoral.driver.topmostVisibleText("查詢問題"));
    }
}

TEST_F(ReportAndSearch, TheSystemBrowserSearchesWhenChosenAndOnTheDesktop) {
    // Stored before the tap, so the search goes to the system browser and no view is built in the
    // app.
    rig.keys.writeKey(app::keys::kQueryBrowser, "1");
    start();
    ASSERT_TRUE(rig.driver.tap("查詢問題"));
    EXPECT_EQ(rig.driver.openedUrls(), std::vector<std::string>{std::string(kSearch) + "3+%2B+4+%3D+%3F"});
    EXPECT_FALSE(formOpen());

    QuizRig desktop;
    // The platform has to be set before the quiz is entered, as it decides which buttons are
    // drawn.
    desktop.engine.host.setPlatform("Win");
    desktop.config.addresses.examSearch = "https://exams.test";
    desktop.startQuiz(quiz::paper(1));
    EXPECT_FALSE(desktop.driver.topmostVisibleText("問題回報"));
    ASSERT_TRUE(desktop.driver.tap("查詢問題"));
    // The desktop uses the exam search address with its own path, and passes the question text 題目1
    // percent-encoded together with type=item.
    EXPECT_EQ(desktop.driver.openedUrls(),
              std::vector<std::string>{"https://exams.test/search.php?q=%E9%A1%8C%E7%9B%AE1&type=item"});
    EXPECT_FALSE(desktop.context.viewState.formGroup);
}

} // namespace
