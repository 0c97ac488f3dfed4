#include "app/StoredKeys.h"
#include "app/startup/view/registerScenes.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

// Nothing in this edition leads to the backup, so the test shows it after a backup, then with
// the restore dialog open, and keeps the pictures.
TEST(BackupShot, SceneAndRestoreDialog) {
    QtAppStage stage;
    stage.useTitleBarInStartColour();
    stage.keys.writeKey(app::keys::kBackupDate, "2026.12.20");
    stage.keys.writeKey(app::keys::kMyUUID, "7KQ2M9XD4B");
    app::registerScenes(stage.context);
    stage.stage.runtime.scenes().gotoScene("backup");
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("密碼  7KQ2M9XD4B"));
    stage.shot("backup-01-scene");

    ASSERT_TRUE(stage.driver.tap("回復資料"));
    stage.driver.advance(200);
    ASSERT_TRUE(stage.driver.topmostVisibleText("請輸入密碼"));
    stage.shot("backup-02-restore-dialog");
}

} // namespace
