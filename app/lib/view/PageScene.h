#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <string>

namespace app {

// A scene that draws itself afresh each time it is about to show and, once shown, prints
// "Scene : <name>" and removes the scene shown before, as the settings' pages do.
class PageScene : public engine::Scene {
  public:
    PageScene(AppContext& context, std::string name) : context_(context), name_(std::move(name)) {}

    void show(engine::ScenePhase phase) final;

  protected:
    // Draws the whole view into view(), which is emptied first.
    virtual void build() = 0;
    // The back control of the title bar, leading to `previousPage`.
    void addBackToPreviousPage(const engine::Group& group);

    AppContext& context_;

  private:
    std::string name_;
};

} // namespace app
