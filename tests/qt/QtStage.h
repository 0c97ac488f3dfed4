#pragma once

#include "engine/Runtime.h"
#include "engine/time/Clock.h"
#include "hosts/qt/QtHost.h"
#include "hosts/qt/Renderer.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// Qt needs one application object per process for fonts and images; it goes before the
// program's statics do, or Qt's teardown finds its own parts gone.
class QtApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { application_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { application_.reset(); }

  private:
    int argc_ = 1;
    char name_[9] = "tests_qt";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

inline ::testing::Environment* const kQtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

// The Qt host over a runtime on a virtual clock, drawing at the given pixel size; pictures come
// from a fresh resource folder a test can fill.
struct QtStage {
    explicit QtStage(int width = 320, int height = 480, std::filesystem::path resources = {},
                     std::string platform = "Android")
        : host(engine::ResourceFolder(resources.empty() ? folder.path() : resources), std::move(platform),
               width, height),
          runtime(host, clock, console), renderer(host) {
        runtime.display().setDefaultBackground(engine::Color{1, 1, 1, 1});
    }

    QImage draw() {
        return renderer.renderImage(runtime.display(), QSize(host.pixelWidth(), host.pixelHeight()));
    }

    // Writes a picture of one colour (or left half white, right half black) into the folder.
    void addPicture(const std::string& name, int width, int height, QColor color, bool halves = false) {
        QImage picture(width, height, QImage::Format_ARGB32);
        picture.fill(color);
        if (halves) {
            for (int y = 0; y < height; ++y) {
                for (int x = width / 2; x < width; ++x) {
                    picture.setPixelColor(x, y, Qt::black);
                }
            }
        }
        picture.save(QString::fromStdString((folder.path() / name).string()));
    }

    TempFolder folder;
    engine::VirtualClock clock;
    engine::Console console{[](std::string_view) {}};
    qthost::QtHost host;
    engine::Runtime runtime;
    qthost::Renderer renderer;
};
