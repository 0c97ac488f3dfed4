#include "QtStage.h"
#include "app/StoredKeys.h"
#include "app/lib/inputData.h"
#include "app/startup/view/registerScenes.h"
#include "app/view/AppContext.h"
#include "app/view/Theme.h"
#include "engine/http/ScriptedHttpClient.h"

#include <gtest/gtest.h>

namespace {

constexpr double kListTop = 20 + 33 + 1; // the title bar the paper list is given below
constexpr double kRowHeight = 49;
constexpr double kPixelsPerUnit = 2; // 640 by 960 pixels for the 320 by 480 content

// The paper list of 國文 單選題 on the shipped banks, drawn by the Qt renderer as the window shows it.
struct QtPaperList {
    explicit QtPaperList(bool dark) {
        app::mainInfo(state, keys);
        state.topBgY0 = 20;
        state.topBgY = 33;
        state.mainBgColor = dark ? app::kDarkMainBgColor : app::kLightMainBgColor;
        stage.runtime.display().setDefaultBackground(app::themeBackground(state.mainBgColor));
        state.rgb1 = 89 / 255.0;
        state.rgb2 = 157 / 255.0;
        state.rgb3 = 222 / 255.0;
        state.select0 = "國文";
        state.select1 = "單選題";
        for (const auto& bank : state.editionRecord.input_level0ccc) {
            if (bank.B == state.select0) {
                state.bookList.push_back(bank);
                if (bank.C == state.select1) {
                    state.select11 = static_cast<int>(state.bookList.size());
                }
            }
        }
        app::registerScenes(context);
    }

    QImage draw() {
        stage.runtime.scenes().gotoScene("level1");
        stage.runtime.loop().runUntilIdle();
        stage.runtime.loop().advance(500);
        return stage.draw().convertToFormat(QImage::Format_RGB32);
    }

    QtStage stage{640, 960, VELTRANO_RESOURCE_DIR};
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::KeyStore keys{documents};
    engine::TableStore tables{documents};
    engine::ResourceFolder resources{VELTRANO_RESOURCE_DIR};
    engine::ScriptedHttpClient http{documents, [] { return 0LL; }};
    app::AppState state;
    app::AppConfig config;
    app::AppContext context{stage.runtime, documents, keys, tables, resources, http, state, config};
};

// Over a row's heart, note and star figures lie press areas; above the figures' own pictures and
// texts they must leave the row looking as it does at its left edge.
TEST(PaperListShot, ThePressAreasOverTheFiguresShowNothing) {
    for (bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark theme" : "light theme");
        QtPaperList list(dark);
        // A heart and a note on the first question of 113: the figures show on the first two rows.
        list.tables.writeTableFile(engine::Json{{"cn_113_1", 1}}, app::keys::kPastExamFile);
        list.tables.writeTableFile(engine::Json{{"cn_113_1", "記下來"}}, app::keys::kNotebookFile);
        const QImage frame = list.draw();
        ASSERT_EQ(frame.width(), 640);
        ASSERT_EQ(list.stage.runtime.scenes().currentName(), "level1");

        for (int row = 1; row <= 2; ++row) {
            const double rowTop = kListTop + (row - 1) * kRowHeight;
            int differing = 0;
            // The band between the row's top and its figures: nothing but the row is drawn there.
            for (double y = rowTop + 1.5; y <= rowTop + 8; y += 0.5) {
                const int py = static_cast<int>(y * kPixelsPerUnit);
                const QRgb background = frame.pixel(4, py);
                for (int px = 4; px < frame.width(); ++px) {
                    const QRgb seen = frame.pixel(px, py);
                    if (std::abs(qRed(seen) - qRed(background)) > 1 ||
                        std::abs(qGreen(seen) - qGreen(background)) > 1 ||
                        std::abs(qBlue(seen) - qBlue(background)) > 1) {
                        ++differing;
                    }
                }
            }
            EXPECT_EQ(differing, 0) << "row " << row << " shows a box over its figures";
        }
    }
}

} // namespace
