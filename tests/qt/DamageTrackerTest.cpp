// What a change repaints: the old and the new place of what changed, and nothing else. (That
// the pixels then match a fresh drawing is RendererTest's.)
#include "hosts/qt/DamageTracker.h"

#include "QtStage.h"
#include "engine/display/Node.h"

#include <functional>
#include <vector>

namespace {

using engine::Color;

// Ten rows of a card and a label, 40 units apart, drawn at twice the content size.
struct TrackedRows {
    QtStage qt{640, 960};
    std::vector<engine::Group> rows;
    qthost::DamageTracker tracker;
    const QTransform world = QTransform::fromScale(2, 2);
    std::uint64_t stamp = 0;

    TrackedRows() {
        auto& display = qt.runtime.display();
        for (int i = 0; i < 10; ++i) {
            auto row = display.newGroup();
            row.setPosition(20, 20 + i * 40);
            display.newRect(row, 100, 10, 200, 30).setFillColor(Color::bytes(230, 235, 245));
            engine::TextOptions label;
            label.text = "row";
            label.x = 20;
            label.y = 10;
            display.newText(row, label);
            rows.push_back(row);
        }
        tracker.remember(stage(), world);
        stamp = stage().changeStamp;
    }
    const engine::Node& stage() { return *qt.runtime.display().stage().node(); }
    QRegion changed() {
        auto damage = tracker.changedSince(stamp, stage(), world);
        stamp = stage().changeStamp;
        return damage;
    }
    // The device pixels of a row's place, with the room kept for what reaches past it.
    QRect rowArea(double y) const { return QRect(0, int(2 * y) - 50, 640, 150); }
};

TEST(DamageTracker, RepaintsOnlyWhereSomethingWasOrNowIs) {
    struct Case {
        const char* what;
        std::function<void(TrackedRows&)> change;
        std::vector<int> rowsTouched; // rows whose old or new place the damage must cover
        bool wholeFrame = false;
    };
    const std::vector<Case> cases = {
        {"nothing", [](TrackedRows&) {}, {}},
        {"a colour in a row",
         [](TrackedRows& t) {
             t.rows[3].child(0).setFillColor(Color{1, 0, 0, 1});
         },
         {3}},
        {"a row moved down", [](TrackedRows& t) { t.rows[2].setY(t.rows[2].y() + 40); }, {2, 3}},
        {"a row hidden", [](TrackedRows& t) { t.rows[5].setVisible(false); }, {5}},
        {"an object removed", [](TrackedRows& t) { t.rows[7].child(1).removeSelf(); }, {7}},
        {"an object added",
         [](TrackedRows& t) { t.qt.runtime.display().newRect(t.rows[8], 40, 10, 10, 10); },
         {8}},
        {"everything scrolled", [](TrackedRows& t) { t.rows[0].parent().setY(-3); }, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TrackedRows t;
        std::vector<double> before;
        for (auto& row : t.rows)
            before.push_back(row.y());
        c.change(t);
        const QRegion damage = t.changed();
        if (c.wholeFrame) {
            EXPECT_TRUE(damage.contains(QRect(0, 0, 640, 800)));
            continue;
        }
        QRegion allowed;
        for (int row : c.rowsTouched) {
            allowed += t.rowArea(before[static_cast<std::size_t>(row)]);
            allowed += t.rowArea(t.rows[static_cast<std::size_t>(row)].y());
        }
        EXPECT_TRUE((damage - allowed).isEmpty()) << "damage reaches rows nothing changed in";
        EXPECT_EQ(damage.isEmpty(), c.rowsTouched.empty());
        // And the next frame, with nothing new, repaints nothing.
        EXPECT_TRUE(t.changed().isEmpty());
    }
}

} // namespace
