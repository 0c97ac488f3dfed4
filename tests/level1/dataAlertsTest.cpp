/*
 * Checks the data tools that the paper list offers on the desktop: alerts for doubtful questions
 * and an answer key in the star popup. The rig writes papers with known defects and sets the
 * platform before open(), since the list runs its checks while it is built. Dismissed problems are
 * stored by key, so reopening on the same rig shows what is remembered. The same steps on a phone
 * platform must show neither tool.
 */
#include "PapersRig.h"
#include "app/StoredKeys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::Json;
using testing::ElementsAre;

// Paper 113 holds a question without an answer (1) and a continued one (3); paper 112 a
// question with a doubled mark in an option (2). The rest are sound.
struct DesktopRig : PapersRig {
    // Both platforms get the same defective papers, so a difference in the results can only come
    // from the platform name.
    explicit DesktopRig(const char* platform = "Win") {
        engine.host.setPlatform(platform);
        Json q113 = Json::array({question(113, 1), question(113, 2), question(113, 3, "承上題，q")});
        q113[0]["R"] = "?";
        Json q112 = Json::array({question(112, 1), question(112, 2)});
        q112[1]["C"] = "①①";
        texts["chinese_113.json"] = q113.dump();
        texts["chinese_112.json"] = q112.dump();
        texts["chinese_earlier.json"] = Json::array({question(111, 1)}).dump();
    }

    // The open alerts as "title | message".
    std::vector<std::string> alertLines() const {
        // A title joins the paper's key and the question's key: cn1_113 and cn_113_1 give
        // cn1_113_cn_113_1. The same text is stored when the alert is dismissed.
        std::vector<std::string> lines;
        for (const auto& alert : driver.alerts())
            lines.push_back(alert.title + " | " + alert.message);
        return lines;
    }
    // Clears the open alerts and removes the scene so that the list is built anew. Documents stay,
    // which is how a dismissal carries over.
    void reopen() {
        for (const auto& alert : driver.alerts())
            engine.runtime.alerts().cancel(alert.id);
        engine.runtime.scenes().removeScene("level1");
        open();
    }
};

TEST(DesktopDataChecks, EveryDoubtfulQuestionOfTheListedPapersRaisesItsAlerts) {
    DesktopRig rig;
    rig.open();
    // The order is that of the list: paper 113 before 112, and within a paper by question.
    EXPECT_THAT(rig.alertLines(), ElementsAre("cn1_113_cn_113_1 | 沒有答案",
                                              "cn1_113_cn_113_3 | 題目有<承上題>", "cn1_112_cn_112_2 | ①①"));
    EXPECT_EQ(rig.driver.alerts()[0].buttons, (std::vector<std::string>{"OK", "不再顯示"}));
    EXPECT_FALSE(rig.textInRow(2, "x1")) << "the checks change no question";
    EXPECT_EQ(rig.driver.currentScene(), "level1");

    DesktopRig phone("Android");
    phone.open();
    EXPECT_TRUE(phone.driver.alerts().empty()) << "the phones check nothing";
}

TEST(DesktopDataChecks, DismissingOneProblemLeavesTheOthersShown) {
    DesktopRig rig;
    rig.open();
    // The newest alert is answered first: its own key is stored, not the first one raised.
    ASSERT_TRUE(rig.driver.answerAlert("cn1_112_cn_112_2", "不再顯示"));
    // OK closes the alert without storing its key, so this problem comes back after each
    // reopening.
    ASSERT_TRUE(rig.driver.answerAlert("cn1_113_cn_113_1", "OK"));
    EXPECT_EQ(*rig.table(app::keys::kDontShowProblemFile), Json::array({"cn1_112_cn_112_2"}));

    rig.reopen();
    EXPECT_THAT(rig.alertLines(),
                ElementsAre("cn1_113_cn_113_1 | 沒有答案", "cn1_113_cn_113_3 | 題目有<承上題>"));
    ASSERT_TRUE(rig.driver.answerAlert("cn1_113_cn_113_3", "不再顯示"));
    EXPECT_EQ(*rig.table(app::keys::kDontShowProblemFile),
              Json::array({"cn1_112_cn_112_2", "cn1_113_cn_113_3"}));

    rig.reopen();
    EXPECT_THAT(rig.alertLines(), ElementsAre("cn1_113_cn_113_1 | 沒有答案"));
}

TEST(DesktopDataChecks, TheStarPopupOfAPaperRowShowsItsAnswers) {
    DesktopRig rig;
    // All three problems are dismissed beforehand, so no data alert is open and the one counted
    // later must be the answer key.
    rig.writeTable(app::keys::kDontShowProblemFile,
                   Json::array({"cn1_113_cn_113_1", "cn1_113_cn_113_3", "cn1_112_cn_112_2"}));
    rig.open();
    ASSERT_TRUE(rig.driver.alerts().empty());
    // Taps the star figure of a row and tells whether the popup offers the answers. It leaves the
    // popup open.
    auto starsOf = [&](int row) {
        rig.driver.tapAt(300, PapersRig::rowCentre(row));
        return rig.driver.topmostVisibleText("顯示答案").has_value();
    };
    EXPECT_FALSE(starsOf(1)) << "not on the all-papers row";
    // Closes the popup of row 1 and waits before the next row is tapped.
    rig.driver.tapAt(160, 470);
    rig.driver.runUntilIdle();
    rig.driver.advance(100);

    ASSERT_TRUE(starsOf(2));
    ASSERT_TRUE(rig.driver.tap("顯示答案"));
    rig.driver.runUntilIdle();
    // The three answers follow the question order: the stored "?", the full-width A of question 2,
    // and a full-width mark for question 3 in place of its answer.
    ASSERT_EQ(rig.driver.alerts().size(), 1u);
    const auto alert = rig.driver.alerts()[0];
    EXPECT_EQ(alert.title, "cn1_113");
    // Every question of the paper as the bank gives it, the continued one marked "#".
    EXPECT_EQ(alert.message, "?  Ａ  ＃");
    EXPECT_EQ(alert.buttons, std::vector<std::string>{"OK"});

    DesktopRig phone("Android");
    phone.open();
    phone.driver.tapAt(300, PapersRig::rowCentre(2));
    EXPECT_FALSE(phone.driver.topmostVisibleText("顯示答案")) << "the phones have no answer key";
}

} // namespace
