#include "hosts/test/TestHost.h"

#include <benchmark/benchmark.h>

namespace {

// A list-like scene: 100 rows, each a group with a card, a touchable button, a label and
// progress shapes (10 objects a row, 1,000 in all).
engine::Group buildScene(engine::Runtime& runtime) {
    auto& display = runtime.display();
    auto view = display.newGroup(display.sceneLayer());
    for (int row = 0; row < 100; ++row) {
        auto group = display.newGroup(view);
        group.setY(row * 50.0);
        display.newRoundedRect(group, 160, 25, 292, 45, 14).setFillColor(1, 1, 1);
        auto button = display.newRect(group, 160, 25, 292, 45);
        button.setAlpha(0.01);
        button.addTouchListener([](const engine::TouchEvent&) { return true; });
        engine::TextOptions label;
        label.text = "第一回 單選題";
        label.x = 30;
        label.y = 20;
        label.fontSize = 16;
        display.newText(group, label);
        display.newRoundedRect(group, 150, 40, 239, 7, 3.5);
        display.newRoundedRect(group, 100, 40, 100, 7, 3.5);
        display.newCircle(group, 290, 25, 6);
        display.newLine(group, 20, 48, 300, 48);
        display.newRect(group, 10, 25, 4, 30);
        display.newRect(group, 310, 25, 4, 30);
    }
    return view;
}

void buildThousandObjects(benchmark::State& state) {
    testhost::TestEngine rig;
    for (auto _ : state) {
        auto view = buildScene(rig.runtime);
        state.PauseTiming();
        view.removeSelf();
        state.ResumeTiming();
    }
}
BENCHMARK(buildThousandObjects)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

void dispatchTouchThroughThousandObjects(benchmark::State& state) {
    testhost::TestEngine rig;
    buildScene(rig.runtime);
    auto& touch = rig.runtime.touch();
    for (auto _ : state) {
        // A touch on the first row: every row above it is looked at first.
        touch.dispatch(engine::TouchPhase::began, 160, 25, 1);
    }
}
BENCHMARK(dispatchTouchThroughThousandObjects)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace
