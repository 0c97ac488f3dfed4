/*
 * Checks how scenes are created, shown, hidden and destroyed, and in which order. Probe scenes
 * write each handler call to a shared log, and the fixture defines them by name with optional
 * extra behaviour for their show phases. A requested change waits until the event loop runs, so
 * tests ask for a scene, drive the loop, then compare the log and the manager's names. A change
 * with an effect also needs time to be advanced before its did phases appear.
 */
#include "hosts/test/Driver.h"
#include "hosts/test/TestHost.h"

#include <gtest/gtest.h>

namespace {

using engine::ScenePhase;

// A scene that logs its handlers and lets a test add behaviour to each.
class ProbeScene : public engine::Scene {
  public:
    // The log is held by reference, so lines of different scenes and of successive instances land
    // in one list in the order they happened.
    ProbeScene(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    void create() override { note("create"); }
    void show(ScenePhase phase) override {
        note(std::string("show ") + std::string(engine::phaseName(phase)));
        // An unset std::function throws when it is called, and a scene without added behaviour
        // leaves this one empty.
        if (onShow) {
            onShow(phase);
        }
    }
    void hide(ScenePhase phase) override {
        note(std::string("hide ") + std::string(engine::phaseName(phase)));
    }
    void destroy() override { note("destroy"); }

    // Called after the phase has been logged, so whatever it triggers appears later in the log
    // than the show line itself.
    std::function<void(ScenePhase)> onShow;

  private:
    void note(const std::string& what) { log_.push_back(name_ + " " + what); }

    std::string name_;
    std::vector<std::string>& log_;
};

struct SceneManagerTest : ::testing::Test {
    testhost::TestEngine rig;
    // Members are initialised in the order they are declared, so rig has to stay above the
    // references and the driver that are taken from it.
    engine::Runtime& runtime = rig.runtime;
    engine::SceneManager& scenes = runtime.scenes();
    testhost::Driver driver{runtime};
    std::vector<std::string> log;
    std::map<std::string, ProbeScene*> made;
    // Behaviour given to every new instance of a scene, so that it survives re-creation.
    std::map<std::string, std::function<void(ProbeScene&, ScenePhase)>> behaviour;

    void define(const std::string& name) {
        // The factory runs when the scene is first needed and again after each removal, so it
        // copies the name instead of referring to the caller's argument.
        scenes.define(name, [this, name] {
            auto scene = std::make_unique<ProbeScene>(name, log);
            ProbeScene* raw = scene.get();
            made[name] = raw;
            // Behaviour is looked up when an instance is made. An entry added later does not reach
            // a scene that already exists, so tests fill the map before the first visit.
            if (behaviour.count(name)) {
                // The raw pointer points at the scene that holds this callback, so the two end
                // together, while ownership passes to the manager through the returned unique_ptr.
                scene->onShow = [this, name, raw](ScenePhase phase) { behaviour[name](*raw, phase); };
            }
            return scene;
        });
    }

    void go(const std::string& name, engine::SceneEffect effect = {}) {
        scenes.gotoScene(name, std::move(effect));
        // The change is only requested above; running the loop carries it out. No time passes
        // here, so an effect with a duration would still be under way on return.
        driver.runUntilIdle();
    }

    // Every scene removes the one it came from once shown, as the app's scenes do.
    std::function<void(ProbeScene&, ScenePhase)> removesPrevious() {
        return [this](ProbeScene&, ScenePhase phase) {
            // Waiting for did lets the old scene get its own hide did before it is destroyed. The
            // name is tested first because the first scene shown has no predecessor.
            if (phase == ScenePhase::did && scenes.previousName()) {
                scenes.removeScene(*scenes.previousName());
            }
        };
    }
};

TEST_F(SceneManagerTest, PhasesRunInOrderAndNamesTrackCurrentAndPrevious) {
    define("a");
    define("b");
    go("a");
    EXPECT_EQ(log, (std::vector<std::string>{"a create", "a show will", "a show did"}));
    EXPECT_EQ(scenes.currentName(), "a");
    EXPECT_FALSE(scenes.previousName());
    log.clear();
    go("b");
    // The new scene is created before the old one hears anything, and then the two take turns:
    // both will phases, then both did phases, the old scene first each time.
    EXPECT_EQ(log, (std::vector<std::string>{"b create", "a hide will", "b show will", "a hide did",
                                             "b show did"}));
    EXPECT_EQ(scenes.previousName(), "a");
    // Hidden is not removed: the old scene keeps its view, which is why going back to it needs no
    // create.
    EXPECT_FALSE(scenes.scene("a")->view().isVisible());
    log.clear();
    go("a"); // still exists: shown again without create
    EXPECT_EQ(log, (std::vector<std::string>{"b hide will", "a show will", "b hide did", "a show did"}));
    log.clear();
    go("a"); // already shown: nothing
    // An undefined name is ignored without touching the current scene.
    go("nowhere");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scenes.currentName(), "a");
}

TEST_F(SceneManagerTest, GotoTakesEffectAfterTheRunningHandlerReturns) {
    define("a");
    define("b");
    go("a");
    std::optional<std::string> seenInside;
    // Posting makes this run as a handler inside the loop, which is the situation in which a
    // change has to wait.
    runtime.loop().post([&] {
        scenes.gotoScene("b");
        // Read straight after the request, the current scene is still a.
        seenInside = scenes.currentName();
        log.push_back("handler done");
    });
    driver.runUntilIdle();
    EXPECT_EQ(seenInside, "a");
    const auto done = std::find(log.begin(), log.end(), "handler done");
    const auto created = std::find(log.begin(), log.end(), "b create");
    EXPECT_LT(done, created);
    EXPECT_EQ(scenes.currentName(), "b");
}

TEST_F(SceneManagerTest, RemovingTheSceneOneCameFromDestroysItAndItsTimers) {
    behaviour["b"] = removesPrevious();
    define("a");
    define("b");
    go("a");
    int ticks = 0;
    engine::TimerOptions owned;
    // Tying the timer to the view's lifetime is what stops it when the scene goes; nothing here
    // cancels it by hand.
    owned.owner = scenes.scene("a")->view().lifetime();
    owned.iterations = engine::kForever;
    runtime.timers().performWithDelay(
        100, [&](const engine::TimerEvent&) { ++ticks; }, owned);
    auto label = runtime.display().newText(scenes.scene("a")->view(), {"A", 10, 10});
    // The timer fires once, at 100. The 1000 ms that follow the removal would bring about ten more
    // ticks if it had survived, yet the count stays at 1.
    driver.advance(150);
    log.clear();
    go("b");
    EXPECT_EQ(log, (std::vector<std::string>{"b create", "a hide will", "b show will", "a hide did",
                                             "b show did", "a destroy"}));
    EXPECT_EQ(scenes.existingScenes(), std::vector<std::string>{"b"});
    EXPECT_TRUE(label.isRemoved());
    driver.advance(1000);
    EXPECT_EQ(ticks, 1);
    scenes.removeScene("a"); // absent: nothing
    scenes.removeScene("never");
    EXPECT_EQ(scenes.existingScenes(), std::vector<std::string>{"b"});
}

TEST_F(SceneManagerTest, ARemovedSceneRunsItsSetUpAfreshOnTheNextVisit) {
    behaviour["a"] = removesPrevious();
    behaviour["b"] = removesPrevious();
    define("a");
    define("b");
    go("a");
    go("b");
    go("a");
    // One create belongs to the first visit and one to the return, since b destroyed a in between.
    EXPECT_EQ(std::count(log.begin(), log.end(), "a create"), 2);
    EXPECT_EQ(scenes.existingScenes(), std::vector<std::string>{"a"});
}

TEST_F(SceneManagerTest, ASceneReloadsItselfByRemovingItselfAndGoingToItsOwnName) {
    behaviour["list"] = removesPrevious();
    define("home");
    define("list");
    go("home");
    go("list");
    log.clear();
    runtime.loop().post([&] {
        // Going to the scene already shown does nothing, so the removal has to come first. It
        // destroys the instance without hide phases, and the request then builds a new one.
        scenes.removeScene("list");
        scenes.gotoScene("list");
    });
    driver.runUntilIdle();
    // The new instance's "did" names "list" as previous; it must not remove itself.
    EXPECT_EQ(log,
              (std::vector<std::string>{"list destroy", "list create", "list show will", "list show did"}));
    EXPECT_EQ(scenes.currentName(), "list");
    EXPECT_EQ(scenes.previousName(), "list");
    EXPECT_EQ(scenes.existingScenes(), std::vector<std::string>{"list"});
    EXPECT_TRUE(scenes.scene("list")->view().isVisible());
}

TEST_F(SceneManagerTest, OverlaysOutliveASceneChange) {
    behaviour["b"] = removesPrevious();
    define("a");
    define("b");
    go("a");
    // An empty parent handle puts the text outside the scene views, so removing a scene does not
    // take it along.
    auto toast = runtime.display().newText({}, {"已儲存", 160, 200});
    auto inScene = runtime.display().newText(scenes.scene("a")->view(), {"A", 160, 300});
    go("b");
    EXPECT_FALSE(toast.isRemoved());
    EXPECT_TRUE(inScene.isRemoved());
    EXPECT_EQ(driver.visibleTexts(), std::vector<std::string>{"已儲存"});
    // A scene shown later still lies under the overlay layer.
    auto sceneText = runtime.display().newText(scenes.scene("b")->view(), {"B", 160, 200});
    // Texts are listed from the bottom up, so B coming first shows it lies below the older toast
    // at the same position.
    EXPECT_EQ(driver.visibleTexts(), (std::vector<std::string>{"B", "已儲存"}));
}

TEST_F(SceneManagerTest, FadeRunsDidPhasesWhenTheEffectEnds) {
    define("a");
    define("b");
    go("a");
    log.clear();
    scenes.gotoScene("b", {"fade", 400});
    driver.runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"b create", "a hide will", "b show will"}));
    // The 400 ms are split in half: the old view fades out first, then the new one fades in. At
    // 200 both stand at 0, and at 300 the new view is halfway, at 0.5.
    driver.advance(200);
    EXPECT_DOUBLE_EQ(scenes.scene("a")->view().alpha(), 0);
    EXPECT_DOUBLE_EQ(scenes.scene("b")->view().alpha(), 0);
    driver.advance(100);
    EXPECT_DOUBLE_EQ(scenes.scene("b")->view().alpha(), 0.5);
    driver.advance(100);
    EXPECT_EQ(log.back(), "b show did");
    EXPECT_DOUBLE_EQ(scenes.scene("b")->view().alpha(), 1);
    // A change asked for during a fade waits for it rather than being lost.
    log.clear();
    scenes.gotoScene("a", {"crossFade", 100});
    driver.runUntilIdle();
    // The change to a is still running when b is asked for. After 100 ms it ends and the waiting
    // request is carried out, so b is current again.
    scenes.gotoScene("b");
    driver.advance(100);
    EXPECT_EQ(scenes.currentName(), "b");
}

TEST_F(SceneManagerTest, ShownListenersHearEveryShow) {
    define("a");
    define("b");
    std::vector<std::string> shown;
    scenes.addShownListener([&](const std::string& name) { shown.push_back("scene: " + name); });
    go("a");
    go("b");
    EXPECT_EQ(shown, (std::vector<std::string>{"scene: a", "scene: b"}));
}

} // namespace
