/*
 * Draws the showcase scene without a window and compares it pixel by pixel with a stored picture,
 * tolerating a small share of differing pixels. With VELTRANO_UPDATE_REFERENCE set, the fresh
 * frame first replaces the stored picture and is then compared with it.
 */
#include "QtStage.h"
#include "hosts/qt/NativeStandIns.h"
#include "hosts/qt/Showcase.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

const std::filesystem::path kReference =
    std::filesystem::path(VELTRANO_SOURCE_DIR) / "tests/qt/reference/showcase.png";

// Pixels further apart than this on some channel count as different; anti-aliased glyph edges
// move by a little between font builds, so only a small share may differ.
constexpr int kChannelTolerance = 64;
// At 640 x 960 there are 614400 pixels, so fewer than 6144 may differ.
constexpr double kDifferentShare = 0.01;

QImage drawShowcase() {
    QtStage stage(640, 960, VELTRANO_RESOURCE_DIR);
    qthost::defineShowcase(stage.runtime);
    stage.runtime.scenes().gotoScene(qthost::kShowcaseScene);
    // Work queued by entering the scene has to finish before the frame is taken.
    stage.runtime.loop().runUntilIdle();
    QImage frame = stage.draw();
    QPainter painter(&frame);
    qthost::paintNativeStandIns(painter, stage.runtime, frame.size());
    return frame;
}

TEST(ShowcaseShot, LooksLikeTheReference) {
    // Both pictures are brought to 32 bits a pixel, which lets the loop below read their scan
    // lines as QRgb.
    const QImage frame = drawShowcase().convertToFormat(QImage::Format_RGB32);
    // VELTRANO_UPDATE_REFERENCE=1 rewrites the picture after a deliberate change of the look.
    if (std::getenv("VELTRANO_UPDATE_REFERENCE")) {
        ASSERT_TRUE(frame.save(QString::fromStdString(kReference.string())));
    }
    const QImage reference =
        QImage(QString::fromStdString(kReference.string())).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(reference.isNull()) << kReference;
    ASSERT_EQ(reference.size(), frame.size());

    long different = 0;
    for (int y = 0; y < frame.height(); ++y) {
        const auto* seen = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        const auto* wanted = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            if (std::abs(qRed(seen[x]) - qRed(wanted[x])) > kChannelTolerance ||
                std::abs(qGreen(seen[x]) - qGreen(wanted[x])) > kChannelTolerance ||
                std::abs(qBlue(seen[x]) - qBlue(wanted[x])) > kChannelTolerance) {
                ++different;
            }
        }
    }
    const double share = double(different) / (double(frame.width()) * frame.height());
    EXPECT_LT(share, kDifferentShare) << different << " pixels differ; see the frame by setting "
                                      << "VELTRANO_UPDATE_REFERENCE=1 and diffing with git";
}

} // namespace
