#pragma once

#include "engine/display/DisplayObject.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

enum class ScenePhase { will, did };

constexpr std::string_view phaseName(ScenePhase phase) {
    return phase == ScenePhase::will ? "will" : "did";
}

class SceneManager;

// A named screen. The manager makes its view (a group on the scene layer) and calls the
// handlers; a scene draws into view() and owns what it draws, its timers and its transitions,
// all of which go with the view when the scene is removed.
class Scene {
  public:
    virtual ~Scene() = default;

    virtual void create() {}
    virtual void show(ScenePhase) {}
    virtual void hide(ScenePhase) {}
    virtual void destroy() {}

    Group view() const { return view_; }

  private:
    friend class SceneManager;
    Group view_;
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

} // namespace engine
