/*
 * Extends the page rig with the steps and readings that chooser tests share. Items, prices and
 * buttons are found by ids built from a 1-based index, and the marked item is worked out from
 * positions on the screen.
 */
#pragma once

#include "app/StoredKeys.h"
#include "support/PageRig.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The chooser, opened from the stand-in "first"; the side-tools menu is a stand-in that leads
// back to the chooser.
struct ChooserRig : PageRig {
    using PageRig::PageRig;

    void open(int select) {
        // The selection must be set before the scene is entered: 1 shows colours, 2 icons.
        state.UI_settingSelect = select;
        go("UI_setting1");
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
        // 35 is the length of the colour list, the longer one; indexes without an item are
        // skipped.
        for (int index = 1; index <= 35; ++index) {
            auto at = item(index);
            if (at && at->x == mark.front().x && at->y == mark.front().y)
                return index;
        }
        // A mark exists but sits on no item, which differs from 0, no mark at all.
        return -1;
    }
    int count(std::string_view text) const { return static_cast<int>(driver.findText(text).size()); }
    std::string total() const { return driver.findId("starTotal").front().text; }
};
