#pragma once

#include "app/startup/view/registerScenes.h"
#include "engine/http/HttpOnLoop.h"
#include "support/AppRig.h"

#include <algorithm>
#include <string>
#include <vector>

namespace results {

// A scene that stays until told otherwise, standing in for the quiz and the paper list.
class StandIn : public engine::Scene {};

// The app's scenes over a fresh documents folder, with stand-ins for "quiz" and "level1"
// that leave the scene they came from in place, so that a test can still look at it.
struct ResultsRig : AppRig {
    engine::HttpOnLoop httpOnLoop{engine.runtime.loop(), http};

    ResultsRig() : AppRig(Pictures::app) {
        useTitleBar();
        useStartColour();
        state.select0 = "國文";
        state.select1 = "選擇題";
        state.select2 = std::string("113年");
        app::registerScenes(context);
        auto& scenes = engine.runtime.scenes();
        for (auto name : {"quiz", "level1"})
            scenes.define(name, [] { return std::make_unique<StandIn>(); });
    }

    bool shows(std::string_view text) const {
        const auto texts = driver.visibleTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

} // namespace results
