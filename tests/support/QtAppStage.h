#pragma once

#include "app/view/AppContext.h"
#include "engine/http/ScriptedHttpClient.h"
#include "hosts/qt/NativeStandIns.h"
#include "hosts/test/Driver.h"
#include "qt/QtStage.h"
#include "support/TempFolder.h"

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <string>

// The app's context on the Qt host with the app's pictures, drawn offscreen at 640 by 960 on a
// virtual clock, with a driver: for the screens no scene leads to, so that a test drives them and
// keeps their picture in docs/shots/.
struct QtAppStage {
    // platform: "Win" for the desktop build.
    explicit QtAppStage(std::string platform = "Android")
        : stage(640, 960, VELTRANO_RESOURCE_DIR, std::move(platform)) {}

    QtStage stage;
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::ResourceFolder resources{VELTRANO_RESOURCE_DIR};
    engine::KeyStore keys{documents};
    engine::TableStore tables{documents};
    engine::ScriptedHttpClient http{
        documents, [this] { return static_cast<long long>(stage.clock.millisSinceLaunch()); }};
    app::AppState state;
    app::AppConfig config;
    app::AppContext context{stage.runtime, documents, keys, tables, resources, http, state, config};
    testhost::Driver driver{stage.runtime};

    engine::Display& display() { return stage.runtime.display(); }
    // A title bar 33 high in the edition's start colour, as a first start-up leaves it.
    void useTitleBarInStartColour() {
        state.topBgY = 33;
        state.rgb1 = 89 / 255.0;
        state.rgb2 = 157 / 255.0;
        state.rgb3 = 222 / 255.0;
    }

    // Draws the screen, native controls as the offscreen host shows them, and writes it as
    // docs/shots/NAME.png; returns the frame.
    QImage shot(const std::string& name) {
        QImage frame = stage.draw();
        {
            QPainter painter(&frame);
            qthost::paintNativeStandIns(painter, stage.runtime, frame.size());
        }
        const std::filesystem::path folder = std::filesystem::path(VELTRANO_SOURCE_DIR) / "docs/shots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(frame.save(QString::fromStdString((folder / (name + ".png")).string()))) << name;
        return frame;
    }
};
