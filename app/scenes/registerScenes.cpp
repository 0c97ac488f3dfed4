/*
 * Ties each scene name to a function that builds the scene. Nothing is built here: the functions
 * are handed to the scene manager, and each call of one makes a new scene. Other code reaches a
 * scene by the same string, as the range picker does when it goes back to "level0", so a name must
 * be changed in both places.
 */
#include "app/scenes/registerScenes.h"

#include "app/UI_setting/view/UI_setting.h"
#include "app/UI_setting1/view/UI_setting1.h"
#include "app/achievement/view/achievement.h"
#include "app/rangeSelect/view/rangeSelect.h"
#include "app/scenes/PlaceholderScene.h"
#include "app/scenes/covermenu.h"
#include "app/scenes/gameover.h"
#include "app/scenes/level0.h"
#include "app/scenes/level1.h"
#include "app/scenes/quiz.h"
#include "app/scenes/statistics.h"
#include "app/selectDic/view/selectDic.h"

namespace app {

void registerScenes(AppContext& context) {
    auto& scenes = context.runtime.scenes();
    // The lambdas hold the context by reference, so it must outlive the scene manager's use of
    // them.
    scenes.define("level0", [&context] { return makeLevel0(context); });
    scenes.define("covermenu", [&context] { return makeCovermenu(context); });
    scenes.define("level1", [&context] { return makeLevel1(context); });
    scenes.define("quiz", [&context] { return makeQuiz(context); });
    scenes.define("gameover", [&context] { return makeGameover(context); });
    scenes.define("statistics", [&context] { return makeStatistics(context); });
    scenes.define("rangeSelect", [&context] { return makeRangeSelect(context); });
    scenes.define("selectDic", [&context] { return makeSelectDic(context); });
    scenes.define("UI_setting", [&context] { return makeUI_setting(context); });
    scenes.define("UI_setting1", [&context] { return makeUI_setting1(context); });
    scenes.define("achievement", [&context] { return makeAchievement(context); });
    scenes.define("setting",
                  [&context] { return std::make_unique<PlaceholderScene>(context, "setting", "level0"); });
}

} // namespace app
