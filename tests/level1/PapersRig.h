/*
 * Sets up the app on the paper list with a handful of bank texts, and reads back what the list
 * shows row by row. A test fills the texts and stored tables, calls open(), and then asks for the
 * texts, highlights or pictures of a row. Those queries work from the y position of the drawn
 * objects, so all of them depend on the list's top and row height given here.
 */
#pragma once

#include "app/lib/inputData.h"
#include "app/startup/view/registerScenes.h"
#include "support/AppRig.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The paper list over small bank texts: 國文 單選題 (bank code cn1) is chosen, with a title bar
// 20 + 33 high and rows of 49 from y 54.
struct PapersRig : AppRig {
    // These two have to agree with the scene's layout: taps aim by them and the row queries sort
    // objects into rows by them.
    static constexpr double kListTop = 54;
    static constexpr double kRowHeight = 49;

    PapersRig() {
        app::mainInfo(state, keys);
        useTitleBar();
        state.rgb1 = 0.35;
        state.rgb2 = 0.6;
        state.rgb3 = 0.87;
        state.select0 = "國文";
        state.select1 = "單選題";
        state.bookList = {app::BankEntry{.B = "國文", .C = "單選題", .P = "cn1"},
                          app::BankEntry{.B = "國文", .C = "多選題", .P = "cn2"}};
        // Counts from 1, so it points at the first bookList entry, the one whose bank name is in
        // select1. Change the two together.
        state.select11 = 1;
        // Looks in the map at each call, so a text put in after construction is found too, and a
        // name not in the map gives no text. The lambda holds this, so the rig must stay where it
        // was built.
        context.bankTexts = [this](std::string_view name) -> std::optional<app::BankText> {
            auto found = texts.find(std::string(name));
            if (found == texts.end())
                return std::nullopt;
            return app::BankText{found->second, false};
        };
        // Comes last so that the scenes are registered with a context that already has its
        // bankTexts.
        app::registerScenes(context);
    }

    // A single-choice question of year Z with number n, as a bank text holds it.
    static engine::Json question(int year, int number, std::string text = "q") {
        return {{"Z", year}, {"N", number}, {"Type", 1}, {"Q", std::move(text)}, {"A", "a"}, {"B", "b"},
                {"C", "c"},  {"D", "d"},    {"R", "A"}};
    }
    // Papers 113, 112 and 111 with the given numbers of questions.
    void threePapers(int n113, int n112, int n111) {
        // A count of 0 gives an empty array, dumped as "[]": the bank text is then there but has
        // no questions.
        auto paper = [](int year, int count) {
            engine::Json list = engine::Json::array();
            for (int i = 1; i <= count; ++i)
                list.push_back(question(year, i));
            return list;
        };
        texts["chinese_113.json"] = paper(113, n113).dump();
        texts["chinese_112.json"] = paper(112, n112).dump();
        // 111 goes into the text for earlier years, not into one named after its own year.
        texts["chinese_earlier.json"] = paper(111, n111).dump();
    }

    void writeTable(std::string_view name, const engine::Json& value) { tables.writeTableFile(value, name); }
    std::optional<engine::Json> table(std::string_view name) const { return tables.readTableFile(name); }

    void open(const std::string& scene = "level1") { go(scene); }
    // Row 1 has its centre at 54 + 0.5 * 49 = 78.5, and rowAt(78.5) leads back to row 1.
    static double rowCentre(int row) { return kListTop + (row - 0.5) * kRowHeight; }
    // The cast cuts towards zero, so a y just above the list, such as 53, would also come out as
    // row 1. That is why the queries first ask for y > kListTop.
    static int rowAt(double y) { return static_cast<int>((y - kListTop) / kRowHeight) + 1; }

    // The visible texts that lie in a row (a slot of the visible list), left to right.
    std::vector<testhost::FoundObject> textsInRow(int row) const;
    std::optional<testhost::FoundObject> textInRow(int row, std::string_view text) const {
        // The returned vector lives until the loop ends, and the match is handed out as a copy.
        for (auto& found : textsInRow(row))
            if (found.text == text)
                return found;
        return std::nullopt;
    }
    // The rows (slots of the visible list, 1 at the top) that carry the remembered-row highlight.
    std::vector<int> highlightedSlots();
    // The files of the visible pictures in a row, in drawing order.
    std::vector<std::string> picturesInRow(int row);
    void forEachObject(const std::function<void(const engine::DisplayObject&)>& visit);

    std::map<std::string, std::string> texts;
};

// A text shown twice can be found once for each showing, so objects already taken are skipped.
// They are compared by object, not by wording, and two labels with equal text therefore both stay.
inline std::vector<testhost::FoundObject> PapersRig::textsInRow(int row) const {
    std::vector<testhost::FoundObject> inRow;
    for (const auto& text : driver.visibleTexts())
        for (auto& found : driver.findText(text))
            if (!found.text.empty() && found.visible && found.y > kListTop && rowAt(found.y) == row &&
                std::none_of(inRow.begin(), inRow.end(),
                             [&](const auto& f) { return f.object == found.object; }))
                inRow.push_back(found);
    std::sort(inRow.begin(), inRow.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    return inRow;
}

// Goes depth first, visiting a group after its children. It starts at the view of level1, so that
// scene must have been opened. The walker is a std::function because it has to call itself.
inline void PapersRig::forEachObject(const std::function<void(const engine::DisplayObject&)>& visit) {
    std::function<void(const engine::Group&)> walk = [&](const engine::Group& group) {
        for (std::size_t i = 0; i < group.numChildren(); ++i) {
            auto child = group.child(i);
            if (child.kind() == engine::Kind::group)
                walk(engine::Group(child.node()));
            visit(child);
        }
    };
    walk(engine.runtime.scenes().scene("level1")->view());
}

// A highlight is known only by its look, a visible rectangle with a fill alpha of 0.15; a new
// alpha in the list needs the same change here. Slots come in drawing order, one per rectangle.
inline std::vector<int> PapersRig::highlightedSlots() {
    std::vector<int> slots;
    forEachObject([&](const engine::DisplayObject& object) {
        auto found = driver.describe(object);
        if (object.kind() == engine::Kind::rect && found.visible && std::abs(found.fill.a - 0.15) < 1e-9 &&
            found.y > kListTop)
            slots.push_back(rowAt(found.y));
    });
    return slots;
}

// A file drawn twice in the row is listed twice.
inline std::vector<std::string> PapersRig::picturesInRow(int row) {
    std::vector<std::string> files;
    forEachObject([&](const engine::DisplayObject& object) {
        auto found = driver.describe(object);
        if (object.kind() == engine::Kind::image && found.visible && found.y > kListTop &&
            rowAt(found.y) == row)
            files.push_back(object.state().file);
    });
    return files;
}
