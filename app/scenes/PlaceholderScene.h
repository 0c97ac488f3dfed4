#pragma once

#include "app/AppContext.h"
#include "engine/scene/Scene.h"

#include <string>

namespace app {

// A scene that only shows its name, standing in until the real one is written.
class PlaceholderScene : public engine::Scene {
  public:
    PlaceholderScene(AppContext& context, std::string name) : context_(context), name_(std::move(name)) {}

    void show(engine::ScenePhase phase) override;

  private:
    AppContext& context_;
    std::string name_;
};

} // namespace app
