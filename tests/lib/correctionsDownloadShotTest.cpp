#include "app/StoredKeys.h"
#include "app/lib/correctionsDownload.h"
#include "app/startup/view/startUp.h"
#include "engine/http/HttpOnLoop.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

// The table the stand-in bank server ships, arriving at a first start, shown in the quiz as a
// user meets it: the corrected question, then its corrected explanation.
TEST(CorrectionsDownloadShot, TheCorrectedQuestionAndExplanation) {
    QtAppStage stage;
    engine::HttpOnLoop onLoop(stage.stage.runtime.loop(), stage.http);
    const auto table =
        engine::readWholeFile(std::filesystem::path(VELTRANO_SOURCE_DIR) / "tools/bank-server/question.json");
    ASSERT_TRUE(table);
    engine::ScriptedHttpClient::Reply reply;
    reply.body = *table;
    stage.http.setReply(stage.config.addresses.bankServer + std::string(app::kCorrectionsPath), reply);
    stage.keys.writeKey(app::keys::kSettingRandom, 1); // the paper in its order

    app::startUp(stage.context);
    stage.driver.advance(400);
    ASSERT_EQ(stage.documents.read(app::keys::kDownloadedQuestionsFile), *table);
    for (std::string_view step : {"國文", "單選題", "113 年考古題"}) {
        ASSERT_TRUE(stage.driver.tap(step)) << step;
        stage.driver.advance(500);
    }
    ASSERT_EQ(stage.driver.currentScene(), "quiz");
    ASSERT_TRUE(stage.driver.topmostVisibleText("下列各選項的文句，完全沒有錯別字的是："));
    stage.shot("corrections-01-question");

    ASSERT_TRUE(stage.driver.tap("(D)"));
    stage.driver.advance(300);
    ASSERT_TRUE(stage.driver.tap("解析"));
    stage.driver.advance(300);
    stage.shot("corrections-02-explanation");
}

} // namespace
