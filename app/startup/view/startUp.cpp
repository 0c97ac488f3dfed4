#include "app/startup/view/startUp.h"

#include "app/StoredKeys.h"
#include "app/lib/correctionsDownload.h"
#include "app/lib/inputData.h"
#include "app/lib/usageTime.h"
#include "app/startup/CustomBanks.h"
#include "app/startup/Layout.h"
#include "app/startup/ResumeRecord.h"
#include "app/startup/ThemeColour.h"
#include "app/startup/view/BackKey.h"
#include "app/startup/view/ExitHandler.h"
#include "app/startup/view/registerScenes.h"
#include "app/view/Theme.h"

namespace app {

namespace {

bool asksForMediaPlayback(std::string_view title) {
    return title == editionTitle(Edition::Brantoly) || title == editionTitle(Edition::Corsavin);
}

void applyTheme(AppContext& context) {
    auto& state = context.state;
    state.mainBgColor = mainBgColorOf(context.keys.readNumber(keys::kDarkMode));
    state.ipadScale = 1;
    context.runtime.display().setDefaultBackground(themeBackground(state.mainBgColor));
    loadThemeColour(context);
}

// The launch's usage time plus the whole of this run, so a run loses at most the last period.
void saveUsage(AppContext& context) {
    auto& state = context.state;
    state.sumUsedTime = engine::KeyStore::textFromNumber(usageTime(state.sumUsedTime, 0));
    saveUsageTime(context.keys, state.sumUsedTime, context.runtime.clock().millisSinceLaunch());
}

void openFirstScene(AppContext& context) {
    auto& state = context.state;
    state.bottomHeight = bottomRoom(context);
    state.isNetWorkConnection = true;
    if (auto room = editionBottomRoom(context))
        state.bottomHeight = *room;
    bool neverChosen = context.keys.readNumber(keys::kSelect0) == 0;
    context.runtime.scenes().gotoScene(state.editionRecord.financialMode && neverChosen ? "covermenu"
                                                                                        : "level0");
}

// Light status bar; Android hides its bars (older systems know no immersive mode).
void setUpSystemBars(engine::Runtime& runtime) {
    auto& system = runtime.system();
    system.setStatusBar(engine::StatusBarStyle::lightTransparent);
    system.setAndroidSystemBarMode(runtime.host().androidApiLevel() < 19
                                       ? engine::AndroidSystemBarMode::lowProfile
                                       : engine::AndroidSystemBarMode::immersiveSticky);
}

// The edition's record and the bank's corrections (fetched on the run's first load when due).
void loadEdition(AppContext& context) {
    auto& runtime = context.runtime;
    auto& keys = context.keys;
    checkCorrections({context.http, keys, runtime.console(), runtime.clock(),
                      context.config.addresses.bankServer, context.isDesktop()});
    mainInfo(context.state, keys, context.config.edition);
    completeEditionRecord(context.state.editionRecord);
    if (asksForMediaPlayback(context.state.editionRecord.input_appTitle))
        runtime.audio().setMixMode(engine::AudioMixMode::mediaPlayback);

    runtime.print(context.platformName());
    if (context.isDesktop()) {
        // Desktop runs start in letter and bank order, for checking the data.
        keys.writeKey(keys::kSettingRandomAnswer, 1);
        keys.writeKey(keys::kSettingRandom, 1);
    }
}

// What runs later: the top's second layout, the tracking consent, the usage save, the first scene.
void startTimers(AppContext& context) {
    auto& timers = context.runtime.timers();
    // Views drawn later use the recomputed top; the first scene keeps the start values.
    timers.performWithDelay(1200, [&context](const engine::TimerEvent&) { computeTopLayout(context); });

    if (!context.isAndroid() &&
        context.runtime.system().trackingStatus() == engine::TrackingStatus::undetermined) {
        engine::TimerOptions tenTimes;
        tenTimes.iterations = 10;
        timers.performWithDelay(
            3000,
            [&context](const engine::TimerEvent&) { context.runtime.system().requestTrackingConsent(); },
            tenTimes);
    }
    engine::TimerOptions forever;
    forever.iterations = engine::kForever;
    timers.performWithDelay(
        100000, [&context](const engine::TimerEvent&) { saveUsage(context); }, forever);
    timers.performWithDelay(400, [&context](const engine::TimerEvent&) { openFirstScene(context); });
}

} // namespace

void startUp(AppContext& context) {
    auto& runtime = context.runtime;
    auto& state = context.state;
    auto& keys = context.keys;
    // What a write cut short by the end of the last run left behind.
    context.documents.removeTemporaryFiles();
    registerScenes(context);

    runtime.random().seed(static_cast<std::uint64_t>(runtime.clock().epochSeconds()));
    state.sumUsedTime = keys.readKey(keys::kSumUsedTime);
    state.sumRightNum = keys.readKey(keys::kSumRightNum);
    state.sumAllNum = keys.readKey(keys::kSumAllNum);

    setUpSystemBars(runtime);
    loadEdition(context);

    computeTopLayout(context);
    runtime.print(engine::KeyStore::textFromNumber(state.topBgY0));
    state.bottomHeight = bottomRoom(context);
    applyTheme(context);

    if (context.isAndroid())
        runtime.appEvents().addKeyListener(
            [&context](const engine::KeyEvent& event) { return onKeyEvent(context, event); });
    startTimers(context);
    if (context.isDesktop()) {
        runtime.appEvents().addSystemListener(
            [&context](const engine::SystemEvent& event) { onSystemEvent(context, event); });
        loadResumeRecord(context);
    }
}

} // namespace app
