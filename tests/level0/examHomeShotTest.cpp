/*
 * Draws the home scene of the Corsavin edition on a Qt stage and takes two shots of it. Keys and
 * star files are written first, because the scene reads them while it is built. A detour through
 * the settings then builds it again for the promotion.
 */
#include "app/StoredKeys.h"
#include "app/config/EditionRecord.h"
#include "app/startup/view/registerScenes.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

using engine::Json;
namespace keys = app::keys;

// Nothing in this edition draws the layout of editions without financialMode, so the test goes
// there itself: the first banks with their pictures and bars, then the promotion over them.
TEST(ExamHomeShot, CardsAndPromotion) {
    QtAppStage stage;
    stage.useTitleBarInStartColour();
    stage.state.topBgY0 = 20;
    stage.config.edition = app::Edition::Corsavin;
    stage.state.editionRecord = app::editionRecordOf(app::Edition::Corsavin);
    stage.state.editionRecord.input_level0ccc[1].subtitle = "第二次模擬考";
    app::registerScenes(stage.context);
    stage.keys.writeKey(keys::kSelect0, "Quillomar");
    // 5 of 100 and 60 of 100 put a short stub and a longer bar in one picture.
    stage.tables.writeTableFile(Json{{"starCount", 5}, {"allStarCount", 100}}, "1_starCount.json");
    stage.tables.writeTableFile(Json{{"starCount", 60}, {"allStarCount", 100}}, "2_starCount.json");
    stage.tables.writeTableFile(Json{{"Quillomar", "單選題"}}, keys::kSelect1File);
    stage.stage.runtime.scenes().gotoScene("level0");
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("Quillomar"));
    stage.shot("level0-exams-01-cards");

    stage.tables.writeTableFile(Json{{"coop", {{"QQ", "合作"}}}}, keys::kDownloadedQuestionsFile);
    // The next build raises this to 50, a count at which the promotion shows.
    stage.keys.writeKey(keys::kOpenTimes1, 49);
    stage.stage.runtime.scenes().gotoScene("setting");
    stage.driver.runUntilIdle();
    stage.stage.runtime.scenes().gotoScene("level0");
    stage.driver.runUntilIdle();
    // Lets the promotion's fade finish before the shot.
    stage.driver.advance(300);
    ASSERT_FALSE(stage.driver.findId("promotionOpen").empty());
    stage.shot("level0-exams-02-promotion");
}

} // namespace
