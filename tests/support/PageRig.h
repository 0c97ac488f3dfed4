#pragma once

#include "app/setting/view/PlaceholderScene.h"
#include "app/startup/CustomBanks.h"
#include "app/startup/view/registerScenes.h"
#include "support/AppRig.h"

#include <filesystem>
#include <memory>

// The app's scenes with its pictures under a title bar 20 + 33 high, in the start colour and
// this edition's banks, standing on the stand-in scene "first"; "setting" is a stand-in too,
// the pages' way back.
struct PageRig : AppRig {
    explicit PageRig(std::filesystem::path documentsRoot = {})
        : AppRig(Pictures::app, std::move(documentsRoot)) {
        useTitleBar();
        useStartColour();
        state.editionRecord = app::editionRecordOf(app::Edition::Veltrano);
        app::completeEditionRecord(state.editionRecord);
        app::registerScenes(context);
        standIn("first");
        standIn("setting");
        go("first");
    }

    // A scene that only shows its name, with a back button to `backTo` when one is given.
    void standIn(std::string name, std::optional<std::string> backTo = std::nullopt) {
        engine.runtime.scenes().define(name, [this, name, backTo] {
            return std::make_unique<app::PlaceholderScene>(context, name, backTo);
        });
    }
};
