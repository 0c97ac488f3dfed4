#include "app/progressRing/view/progressRing.h"
#include "support/QtAppStage.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr engine::Color kRing{89 / 255.0, 157 / 255.0, 222 / 255.0, 1};
constexpr engine::Color kBackground{0.88, 0.9, 0.93, 1};
constexpr engine::Color kInner{0.2, 0.27, 0.36, 1};

// The pixel at a point given in content units by its angle clockwise from straight up and its
// distance from the centre at (160, 240); two pixels a unit.
QColor pixelAt(const QImage& frame, double degrees, double distance) {
    const double radians = degrees * std::numbers::pi / 180;
    const double x = 160 + distance * std::sin(radians);
    const double y = 240 - distance * std::cos(radians);
    return frame.pixelColor(int(std::lround(2 * x)), int(std::lround(2 * y)));
}

bool near(const QColor& seen, engine::Color wanted) {
    return std::abs(seen.redF() - wanted.r) < 0.03 && std::abs(seen.greenF() - wanted.g) < 0.03 &&
           std::abs(seen.blueF() - wanted.b) < 0.03;
}

TEST(ProgressRingShot, ARingAtThirtyPercent) {
    QtAppStage stage;
    app::ProgressRingOptions options;
    options.radius = 100;
    options.ringDepth = 0.7;
    options.fontSize = 30;
    options.syncLabelToProgress = true;
    options.ringColor = kRing;
    options.bgColor = kBackground;
    options.foregroundColor = kInner;
    app::ProgressRing ring = app::newProgressRing(stage.context, stage.display().sceneLayer(), options);
    ring.setPosition(160, 240);
    ring.progress(0.3);
    stage.driver.advance(1000);
    ASSERT_EQ(ring.getLabel(), "30%");

    const QImage frame = stage.shot("progressRing-30");
    // The ring fills clockwise from straight up to 108 degrees; the rest shows the background.
    for (const double degrees : {3.0, 45.0, 90.0, 104.0}) {
        EXPECT_TRUE(near(pixelAt(frame, degrees, 85), kRing)) << degrees;
    }
    for (const double degrees : {112.0, 180.0, 270.0, 357.0}) {
        EXPECT_TRUE(near(pixelAt(frame, degrees, 85), kBackground)) << degrees;
    }
    EXPECT_TRUE(near(pixelAt(frame, 200, 60), kInner)) << "the inner disc covers the wedges";
    EXPECT_TRUE(near(pixelAt(frame, 45, 104), engine::Color{1, 1, 1, 1}))
        << "the mask cuts the wedges at the disc";
}

} // namespace
