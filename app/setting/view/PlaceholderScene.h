#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <optional>
#include <string>

namespace app {

// A scene that only shows its name, standing in until the real one is written; with a back
// target the name is in a title bar whose back button leads there.
class PlaceholderScene : public engine::Scene {
  public:
    PlaceholderScene(AppContext& context, std::string name, std::optional<std::string> backTo = std::nullopt)
        : context_(context), name_(std::move(name)), backTo_(std::move(backTo)) {}

    void show(engine::ScenePhase phase) override;

  private:
    AppContext& context_;
    std::string name_;
    std::optional<std::string> backTo_;
};

} // namespace app
