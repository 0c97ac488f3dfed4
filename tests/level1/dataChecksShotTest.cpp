#include "app/StoredKeys.h"
#include "app/startup/view/startUp.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

// The desktop build's data tools on the shipped banks, from a first run as its user meets them:
// the alert of a continued question in 國文 單選題, then the answer key of paper 113. Tours play
// the phone build, so this test keeps their pictures.
TEST(DataChecksShot, ProblemAlertAndAnswerKey) {
    QtAppStage app("Win");
    app::startUp(app.context);
    app.driver.advance(400);
    app.driver.runUntilIdle();
    ASSERT_TRUE(app.driver.tap("國文"));
    app.driver.runUntilIdle();
    app.driver.advance(300);
    ASSERT_TRUE(app.driver.tap("單選題"));
    app.driver.runUntilIdle();
    app.driver.advance(500);
    ASSERT_EQ(app.driver.currentScene(), "level1");

    const auto alerts = app.driver.alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].message, "題目有<承上題>");
    app.shot("datachecks-01-problem-alert");
    ASSERT_TRUE(app.driver.answerAlert("不再顯示"));
    EXPECT_EQ(app.tables.readTableFile(app::keys::kDontShowProblemFile),
              engine::Json::array({alerts[0].title}));

    auto paper = app.driver.topmostVisibleText("113 年考古題");
    ASSERT_TRUE(paper);
    app.driver.tapAt(300, paper->y); // its star figure
    app.driver.advance(300);
    ASSERT_TRUE(app.driver.topmostVisibleText("顯示答案"));
    app.shot("datachecks-02-star-popup");
    ASSERT_TRUE(app.driver.tap("顯示答案"));
    app.driver.runUntilIdle();
    ASSERT_EQ(app.driver.alerts().size(), 1u);
    EXPECT_EQ(app.driver.alerts()[0].title, "cn1_113");
    app.shot("datachecks-03-answer-key");
}

} // namespace
