#pragma once

#include "engine/display/Display.h"
#include "engine/display/Transitions.h"
#include "engine/scene/Scene.h"
#include "engine/time/EventLoop.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Scene changes: "fade" fades the old view out and then the new one in, each over half the
// time; "crossFade" does both at once over the whole time; no effect (or any other name)
// changes at once.
struct SceneEffect {
    std::string name;
    double time = 0;
};

// The named scenes and the one on screen.
//
// Going from A to B (B made and created first if it does not exist): A hide "will", B show
// "will", the effect, A hide "did" (A's view is hidden), B show "did". A scene that exists keeps
// its view between visits; a removed one is made afresh by its factory on the next visit.
class SceneManager {
  public:
    using ShownListener = std::function<void(const std::string& name)>;

    SceneManager(EventLoop& loop, Display& display, Transitions& transitions);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void define(std::string name, SceneFactory factory);
    bool isDefined(std::string_view name) const;

    // Takes effect after the running handler returns. Going to the scene already shown does
    // nothing; an unknown name prints nothing and does nothing.
    void gotoScene(std::string name, SceneEffect effect = {});
    // Destroys the scene's view and calls destroy; nothing when the scene does not exist.
    // A scene being shown cannot be removed before its "did" has run: it would leave the
    // screen empty (a scene reloading itself comes back under its own name as "previous").
    void removeScene(std::string_view name);

    std::optional<std::string> currentName() const { return current_; }
    std::optional<std::string> previousName() const { return previous_; }
    bool exists(std::string_view name) const;
    // Existing scenes, in the order they were made.
    std::vector<std::string> existingScenes() const;
    Scene* scene(std::string_view name) const;

    // Told after each show "did"; the script runner prints it.
    void addShownListener(ShownListener listener);

  private:
    struct Live {
        std::string name;
        std::unique_ptr<Scene> scene;
    };

    void change(const std::string& name, const SceneEffect& effect);
    void finish(const std::string& from, const std::string& to);
    Live* find(std::string_view name);
    const Live* find(std::string_view name) const;

    EventLoop& loop_;
    Display& display_;
    Transitions& transitions_;
    std::map<std::string, SceneFactory, std::less<>> factories_;
    std::vector<Live> live_;
    std::optional<std::string> current_;
    std::optional<std::string> previous_;
    std::optional<std::string> showing_;
    std::optional<std::pair<std::string, SceneEffect>> waiting_;
    std::vector<ShownListener> shownListeners_;
};

} // namespace engine
