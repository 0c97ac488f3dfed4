/*
 * Sets up the bank search for tests and reads its screen back. The constructor puts the fixture's
 * banks into the edition record and registers the scenes; a test then enters the scene, types
 * through the helpers and compares the drawn rows.
 */
#pragma once

#include "Banks.h"
#include "app/StoredKeys.h"
#include "app/config/EditionRecord.h"
#include "app/startup/view/registerScenes.h"
#include "support/AppRig.h"

#include <string>
#include <vector>

namespace searchSubject {

// The bank search of the edition that leads to it, over the fixture's banks, light theme.
struct SearchRig : AppRig {
    SearchRig() : AppRig(Pictures::app) {
        useTitleBar();
        useStartColour();
        // The record is assigned first and its bank list replaced after that; the other way round,
        // the assignment would overwrite the fixture.
        config.edition = app::Edition::Grelvish;
        state.editionRecord = app::editionRecordOf(app::Edition::Grelvish);
        state.editionRecord.input_level0ccc = searchFixture();
        app::registerScenes(context);
    }

    // Looks the field up anew on each call and gives an empty TextInput when the scene has none.
    engine::TextInput field() const {
        for (const auto& input : driver.textInputs())
            if (input.id() == "searchSubjectField")
                return input;
        return {};
    }
    void typeQuery(std::string_view text) {
        driver.tap(field());
        driver.type(text);
        driver.runUntilIdle();
    }
    // The rows' texts from the top, as drawn.
    std::vector<std::string> rows() const {
        // Result rows are told from other texts by the spaces between their parts, so any other
        // visible text with a space would be counted as a row.
        std::vector<std::string> found;
        for (const std::string& text : driver.visibleTexts())
            if (text.find(' ') != std::string::npos)
                found.push_back(text);
        return found;
    }
    bool promptShown() const { return driver.topmostVisibleText("請輸入科目名稱或編號").has_value(); }
    // Gives -1 when there is no clear button, which differs from the 0 of a hidden one.
    double clearAlpha() const {
        const auto found = driver.findId("searchSubjectClear");
        return found.empty() ? -1 : found.front().alpha;
    }
};

} // namespace searchSubject
