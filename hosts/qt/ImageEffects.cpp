#include "hosts/qt/ImageEffects.h"

#include <algorithm>
#include <array>
#include <vector>

namespace qthost {

void makeGrayscale(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Premultiplied channels stay at or below alpha, so their weighted sum does too.
            const int level = (qRed(row[x]) * 11 + qGreen(row[x]) * 16 + qBlue(row[x]) * 5) / 32;
            row[x] = qRgba(level, level, level, qAlpha(row[x]));
        }
    }
}

namespace {

// One pass along a run of `count` pixels spaced `stride` apart, from `in` to `out`.
void boxPass(const QRgb* in, QRgb* out, int count, int stride, int radius) {
    const int window = 2 * radius + 1;
    std::array<int, 4> sum{};
    auto at = [&](int i) { return in[std::clamp(i, 0, count - 1) * stride]; };
    auto add = [&](QRgb p, int sign) {
        sum[0] += sign * qRed(p);
        sum[1] += sign * qGreen(p);
        sum[2] += sign * qBlue(p);
        sum[3] += sign * qAlpha(p);
    };
    for (int i = -radius; i <= radius; ++i) {
        add(at(i), 1);
    }
    for (int i = 0; i < count; ++i) {
        out[i * stride] = qRgba(sum[0] / window, sum[1] / window, sum[2] / window, sum[3] / window);
        add(at(i + radius + 1), 1);
        add(at(i - radius), -1);
    }
}

} // namespace

void blurImage(QImage& image, int radius) {
    if (radius <= 0 || image.isNull()) {
        return;
    }
    const int width = image.width();
    const int height = image.height();
    // 32-bit rows are never padded, so rows lie width pixels apart.
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    std::vector<QRgb> scratch(std::size_t(width) * std::size_t(height));
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y) {
            boxPass(pixels + y * width, scratch.data() + y * width, width, 1, radius);
        }
        for (int x = 0; x < width; ++x) {
            boxPass(scratch.data() + x, pixels + x, height, width, radius);
        }
    }
}

} // namespace qthost
