// Screenshots of the settings of editions that no tour of this edition reaches, drawn by the
// desktop host's renderer. They go to $VELTRANO_SHOTS_DIR when it is set (docs/shots to update
// the committed ones), else to shots/ in the build folder (a temporary folder outside ctest).

#include "app/startup/view/startUp.h"
#include "app/view/AppContext.h"
#include "engine/http/ScriptedHttpClient.h"
#include "hosts/qt/NativeStandIns.h"
#include "hosts/test/Driver.h"
#include "qt/QtStage.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The app on the desktop host at the window's size, on a virtual clock.
struct QtAppRig {
    TempFolder folder;
    engine::VirtualClock clock;
    engine::Console console{[](std::string_view) {}};
    qthost::QtHost host{engine::ResourceFolder(VELTRANO_RESOURCE_DIR), "Android", 640, 960};
    engine::Runtime runtime{host, clock, console};
    engine::DocumentsFolder documents{folder.path()};
    engine::KeyStore keys{documents};
    engine::TableStore tables{documents};
    engine::ResourceFolder resources{VELTRANO_RESOURCE_DIR};
    engine::ScriptedHttpClient http{documents,
                                    [this] { return static_cast<long long>(clock.millisSinceLaunch()); }};
    app::AppState state;
    app::AppConfig config;
    app::AppContext context{runtime, documents, keys, tables, resources, http, state, config};
    qthost::Renderer renderer{host};
    testhost::Driver driver{runtime};

    QImage draw() {
        QImage frame = renderer.renderImage(runtime.display(), QSize(host.pixelWidth(), host.pixelHeight()));
        QPainter painter(&frame);
        qthost::paintNativeStandIns(painter, runtime, frame.size());
        return frame;
    }
};

std::filesystem::path shotsFolder() {
    if (const char* folder = std::getenv("VELTRANO_SHOTS_DIR"))
        return folder;
    if (const char* build = std::getenv("VELTRANO_BIN_DIR"))
        return std::filesystem::path(build) / "shots";
    return std::filesystem::temp_directory_path() / "veltrano-shots";
}

TEST(SettingShots, HalvorinTabs) {
    QtAppRig rig;
    rig.keys.writeKey("select0", "英文");
    app::startUp(rig.context);
    rig.driver.advance(400);
    rig.driver.runUntilIdle();
    rig.state.editionRecord.input_appTitle = "Halvorin";
    rig.runtime.scenes().gotoScene("setting");
    rig.driver.runUntilIdle();
    ASSERT_TRUE(rig.driver.tap("功 能"));
    rig.driver.runUntilIdle();
    ASSERT_TRUE(rig.driver.topmostVisibleText("直接顯示正確答案"));

    const auto folder = shotsFolder();
    std::filesystem::create_directories(folder);
    const auto file = folder / "setting-halvorin-tab2.png";
    ASSERT_TRUE(rig.draw().save(QString::fromStdString(file.string()), "PNG")) << file;
}

} // namespace
