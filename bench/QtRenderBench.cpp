#include "engine/Runtime.h"
#include "engine/time/Clock.h"
#include "hosts/qt/QtHost.h"
#include "hosts/qt/Renderer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

void ensureApplication() {
    static int argc = 1;
    static char name[] = "veltrano_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv); // lives for the whole run
    }
}

// A busy screen of 500 objects: 50 rows of a card, a label, a progress bar with its track,
// stars, a rule and a badge, over a title bar. `rowPlace` puts each row's group: a long list
// runs off the bottom of the screen, a grid of half-sized rows keeps every object on it.
void buildScene(engine::Runtime& runtime, const std::function<void(engine::Group&, int)>& rowPlace) {
    auto& display = runtime.display();
    display.setDefaultBackground(engine::Color{1, 1, 1, 1});
    auto view = display.newGroup(display.sceneLayer());
    for (int row = 0; row < 50; ++row) {
        auto group = display.newGroup(view);
        rowPlace(group, row);
        auto card = display.newRoundedRect(group, 160, 22, 300, 40, 10);
        card.setFillColor(engine::Color::bytes(246, 247, 250));
        card.setStrokeColor(engine::Color::bytes(220, 220, 225));
        card.setStrokeWidth(1);
        engine::TextOptions label;
        label.text = "第 " + std::to_string(row + 1) + " 回 單選題 English";
        label.x = 24;
        label.y = 16;
        label.fontSize = 15;
        auto text = display.newText(group, label);
        text.setAnchorX(0);
        text.setFillColor(engine::Color::bytes(40, 40, 40));
        display.newRoundedRect(group, 150, 34, 200, 6, 3).setFillColor(engine::Color::bytes(220, 220, 225));
        display.newRoundedRect(group, 100, 34, 100, 6, 3).setFillColor(engine::Color::bytes(89, 157, 222));
        engine::TextOptions stars;
        stars.text = "★★★";
        stars.x = 280;
        stars.y = 16;
        stars.fontSize = 12;
        display.newText(group, stars).setFillColor(engine::Color::bytes(89, 157, 222));
        display.newCircle(group, 296, 34, 5).setFillColor(engine::Color::bytes(230, 80, 80));
        display.newLine(group, 20, 43, 300, 43).setStrokeColor(engine::Color::bytes(220, 220, 225));
        display.newRect(group, 12, 22, 4, 30).setFillColor(engine::Color::bytes(89, 157, 222));
        auto tilted = display.newRect(group, 250, 22, 10, 10);
        tilted.setRotation(45);
        tilted.setFillColor(engine::Color::bytes(250, 200, 60));
    }
}

void rowInAList(engine::Group& group, int row) {
    group.setY(row * 44.0);
}

// Two columns of 25 half-sized rows fill the 320 by 480 content area exactly.
void rowInAGrid(engine::Group& group, int row) {
    group.setScale(0.5, 0.5);
    group.setPosition((row % 2) * 160.0, (row / 2) * 19.2);
}

// Draws frames of the scene offscreen at 640 by 960; `beforeFrame` may change the scene first.
void drawFrames(benchmark::State& state, const std::function<void(engine::Group&, int)>& rowPlace,
                const std::function<void(engine::Runtime&, int)>& beforeFrame = {}) {
    ensureApplication();
    qthost::QtHost host(engine::ResourceFolder(VELTRANO_BENCH_RESOURCES), "Android", 640, 960);
    engine::VirtualClock clock;
    engine::Console console([](std::string_view) {});
    engine::Runtime runtime(host, clock, console);
    qthost::Renderer renderer(host);
    buildScene(runtime, rowPlace);
    QImage frame(640, 960, QImage::Format_ARGB32_Premultiplied);
    int number = 0;
    for (auto _ : state) {
        if (beforeFrame)
            beforeFrame(runtime, number++);
        QPainter painter(&frame);
        renderer.render(painter, runtime.display(), frame.size());
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// About 110 of the 500 objects lie on the screen.
void BM_DrawFiveHundredObjects(benchmark::State& state) {
    drawFrames(state, rowInAList);
}
BENCHMARK(BM_DrawFiveHundredObjects)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// Every one of the 500 objects on the screen, nothing changing between frames.
void BM_DrawFiveHundredObjectsAllOnScreen(benchmark::State& state) {
    drawFrames(state, rowInAGrid);
}
BENCHMARK(BM_DrawFiveHundredObjectsAllOnScreen)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The same full screen with one row's progress bar growing at every frame.
void BM_DrawFiveHundredObjectsAllOnScreenOneRowChanging(benchmark::State& state) {
    drawFrames(state, rowInAGrid, [](engine::Runtime& runtime, int number) {
        engine::Group view(runtime.display().sceneLayer().child(0).node());
        engine::Group row(view.child(static_cast<std::size_t>(number % 50)).node());
        row.child(3).setWidth(50 + number % 100);
    });
}
BENCHMARK(BM_DrawFiveHundredObjectsAllOnScreenOneRowChanging)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The same full screen scrolling a pixel at every frame, up and back over ten units.
void BM_DrawFiveHundredObjectsAllOnScreenScrolling(benchmark::State& state) {
    drawFrames(state, rowInAGrid, [](engine::Runtime& runtime, int number) {
        runtime.display().sceneLayer().child(0).setY(-0.5 * std::abs(number % 40 - 20));
    });
}
BENCHMARK(BM_DrawFiveHundredObjectsAllOnScreenScrolling)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The program sits beside this benchmark in the build folder.
std::filesystem::path programPath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "veltrano";
}

// From launching the headless program to its first frame written (and its exit).
void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
    const auto program = programPath();
    if (!std::filesystem::exists(program)) {
        state.SkipWithError("build the veltrano program first");
        return;
    }
    const auto folder =
        std::filesystem::temp_directory_path() / ("veltrano-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "docs");
    std::ofstream(folder / "first.txt") << "shot first\n";
    const std::string command =
        "'" + program.string() + "' --headless --documents '" + (folder / "docs").string() + "' --script '" +
        (folder / "first.txt").string() + "' --shots '" + folder.string() + "' >/dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HeadlessStartToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace
