#pragma once

#include "app/StoredKeys.h"
#include "app/scenes/PlaceholderScene.h"
#include "app/scenes/registerScenes.h"
#include "app/startup/CustomBanks.h"
#include "support/AppRig.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The chooser under a title bar 20 + 33 high, in the start colour, reached from the scene
// "first"; the side-tools menu is a stand-in that leads back to the chooser.
struct ChooserRig : AppRig {
    explicit ChooserRig(std::filesystem::path documentsRoot = {})
        : AppRig(Pictures::app, std::move(documentsRoot)) {
        useTitleBar();
        useStartColour();
        state.editionRecord = app::editionRecordOf(app::Edition::Veltrano);
        app::completeEditionRecord(state.editionRecord);
        app::registerScenes(context);
        auto& scenes = engine.runtime.scenes();
        scenes.define("first", [this] { return std::make_unique<app::PlaceholderScene>(context, "first"); });
        scenes.define("setting",
                      [this] { return std::make_unique<app::PlaceholderScene>(context, "setting"); });
        go("first");
    }

    void open(int select) {
        state.UI_settingSelect = select;
        go("UI_setting1");
    }
    void standInSideTools() {
        engine.runtime.scenes().define("cardGame0", [this] {
            return std::make_unique<app::PlaceholderScene>(context, "cardGame0", "UI_setting1");
        });
    }

    std::optional<testhost::FoundObject> item(int index) const {
        auto found = driver.findId("item" + std::to_string(index));
        if (found.empty())
            return std::nullopt;
        return found.front();
    }
    bool hasButton(int index) const {
        return !driver.findId("item" + std::to_string(index) + "Button").empty();
    }
    std::string price(int index) const {
        auto found = driver.findId("price" + std::to_string(index));
        return found.empty() ? "" : found.front().text;
    }
    void tapItem(int index) {
        auto at = item(index);
        ASSERT_TRUE(at) << index;
        driver.tapAt(at->x, at->y);
        driver.runUntilIdle();
    }
    // The item under the mark; 0 when there is none.
    int marked() const {
        auto mark = driver.findId("choiceMark");
        if (mark.empty())
            return 0;
        for (int index = 1; index <= 35; ++index) {
            auto at = item(index);
            if (at && at->x == mark.front().x && at->y == mark.front().y)
                return index;
        }
        return -1;
    }
    int count(std::string_view text) const { return static_cast<int>(driver.findText(text).size()); }
    std::string total() const { return driver.findId("starTotal").front().text; }
};
