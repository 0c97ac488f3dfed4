#include "app/startup/view/registerScenes.h"

#include "app/covermenu/view/covermenu.h"
#include "app/gameover/view/gameover.h"
#include "app/level0/view/level0.h"
#include "app/level1/view/level1.h"
#include "app/quiz/view/quiz.h"
#include "app/rangeSelect/view/rangeSelect.h"
#include "app/selectDic/view/selectDic.h"
#include "app/setting/view/PlaceholderScene.h"
#include "app/statistics/view/statistics.h"

namespace app {

void registerScenes(AppContext& context) {
    auto& scenes = context.runtime.scenes();
    scenes.define("level0", [&context] { return makeLevel0(context); });
    scenes.define("covermenu", [&context] { return makeCovermenu(context); });
    scenes.define("level1", [&context] { return makeLevel1(context); });
    scenes.define("quiz", [&context] { return makeQuiz(context); });
    scenes.define("gameover", [&context] { return makeGameover(context); });
    scenes.define("statistics", [&context] { return makeStatistics(context); });
    scenes.define("rangeSelect", [&context] { return makeRangeSelect(context); });
    scenes.define("selectDic", [&context] { return makeSelectDic(context); });
    scenes.define("setting",
                  [&context] { return std::make_unique<PlaceholderScene>(context, "setting", "level0"); });
}

} // namespace app
