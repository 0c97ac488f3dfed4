#include "app/scenes/registerScenes.h"

#include "app/calorie/view/calorie.h"
#include "app/calorie1/view/calorie1.h"
#include "app/cardGame/view/cardGame.h"
#include "app/cardGame0/view/cardGame0.h"
#include "app/rangeSelect/view/rangeSelect.h"
#include "app/scenes/PlaceholderScene.h"
#include "app/scenes/covermenu.h"
#include "app/scenes/gameover.h"
#include "app/scenes/level0.h"
#include "app/scenes/level1.h"
#include "app/scenes/quiz.h"
#include "app/scenes/statistics.h"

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
    scenes.define("cardGame0", [&context] { return makeCardGame0(context); });
    scenes.define("cardGame", [&context] { return makeCardGame(context); });
    scenes.define("calorie", [&context] { return makeCalorie(context); });
    scenes.define("calorie1", [&context] { return makeCalorie1(context); });
    scenes.define("setting",
                  [&context] { return std::make_unique<PlaceholderScene>(context, "setting", "level0"); });
}

} // namespace app
