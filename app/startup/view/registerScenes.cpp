/*
 * Ties scene names to factories, so that the rest of the app can open a scene by its name alone.
 * Registering builds no scene; a factory runs when the scene manager needs its scene. The
 * factories hold the context by reference, so it must outlive them. Names are matched as plain
 * strings elsewhere, so a renamed scene has to be renamed at its callers too.
 */
#include "app/startup/view/registerScenes.h"

#include "app/UI_setting/view/UI_setting.h"
#include "app/UI_setting1/view/UI_setting1.h"
#include "app/achievement/view/achievement.h"
#include "app/addQuestion/view/addQuestion.h"
#include "app/addQuestionFast/view/addQuestionFast.h"
#include "app/backup/view/backup.h"
#include "app/calorie/view/calorie.h"
#include "app/calorie1/view/calorie1.h"
#include "app/cardGame/view/cardGame.h"
#include "app/cardGame0/view/cardGame0.h"
#include "app/covermenu/view/covermenu.h"
#include "app/forms/view/forms.h"
#include "app/gameover/view/gameover.h"
#include "app/level/view/level.h"
#include "app/level0/view/level0.h"
#include "app/level1/view/level1.h"
#include "app/more/view/more.h"
#include "app/moreApp/view/moreApp.h"
#include "app/quiz/view/quiz.h"
#include "app/quiz0/view/quiz0.h"
#include "app/rangeSelect/view/rangeSelect.h"
#include "app/searchSubject/view/searchSubject.h"
#include "app/selectDic/view/selectDic.h"
#include "app/setting/view/PlaceholderScene.h"
#include "app/setting/view/setting.h"
#include "app/standIns/view/standIns.h"
#include "app/statistics/view/statistics.h"

namespace app {

void registerScenes(AppContext& context) {
    auto& scenes = context.runtime.scenes();
    // One of the two names startUp can open first, 400 ms after launch; the other is "covermenu",
    // for a financial edition whose subject was never chosen.
    scenes.define("level0", [&context] { return makeLevel0(context); });
    scenes.define("covermenu", [&context] { return makeCovermenu(context); });
    // The statistics scene sets this name as its previous page, so both its back button and the
    // back key lead here.
    scenes.define("level1", [&context] { return makeLevel1(context); });
    // The back key and the exit handler compare the current scene with this exact name. Under
    // another name, the question before leaving the quiz would not appear and the exit would empty
    // the resume record.
    scenes.define("quiz", [&context] { return makeQuiz(context); });
    scenes.define("gameover", [&context] { return makeGameover(context); });
    scenes.define("statistics", [&context] { return makeStatistics(context); });
    scenes.define("rangeSelect", [&context] { return makeRangeSelect(context); });
    scenes.define("selectDic", [&context] { return makeSelectDic(context); });
    scenes.define("forms", [&context] { return makeForms(context); });
    scenes.define("moreApp", [&context] { return makeMoreApp(context); });
    scenes.define("level", [&context] { return makeLevel(context); });
    // A separate name from "quiz", so the checks for that name do not apply here: back leaves
    // without asking.
    scenes.define("quiz0", [&context] { return makeQuiz0(context); });
    scenes.define("more", [&context] { return makeMore(context); });
    scenes.define("searchSubject", [&context] { return makeSearchSubject(context); });
    // The word scenes of a vocabulary edition, which this edition does not have.
    for (const char* name :
         {"words", "words1", "pastExam0", "dic", "dicOnline", "gameplay", "gameplay1", "gameplayMemory"})
        scenes.define(name, [&context, name] { return makeStandIn(context, name); });
    scenes.define("setting", [&context] { return makeSetting(context); });
    // Scenes not written yet: their name and a back button.
    const auto placeholder = [&context](const char* name, const char* backTo) {
        // The returned factory outlives this helper, so it copies both pointers. They must point
        // at text that lasts as long as the scene manager, as string literals do.
        return [&context, name, backTo] { return std::make_unique<PlaceholderScene>(context, name, backTo); };
    };
    // The dot is just part of the name. The second argument is the scene its back button leads to,
    // defined above.
    scenes.define("data.laws0", placeholder("data.laws0", "setting"));
    scenes.define("cardGame0", [&context] { return makeCardGame0(context); });
    scenes.define("cardGame", [&context] { return makeCardGame(context); });
    scenes.define("calorie", [&context] { return makeCalorie(context); });
    scenes.define("calorie1", [&context] { return makeCalorie1(context); });
    scenes.define("UI_setting", [&context] { return makeUI_setting(context); });
    scenes.define("UI_setting1", [&context] { return makeUI_setting1(context); });
    scenes.define("achievement", [&context] { return makeAchievement(context); });
    scenes.define("backup", [&context] { return makeBackup(context); });
    scenes.define("addQuestion", [&context] { return makeAddQuestion(context); });
    scenes.define("addQuestionFast", [&context] { return makeAddQuestionFast(context); });
}

} // namespace app
