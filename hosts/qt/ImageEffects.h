#pragma once

#include <QImage>

namespace qthost {

// In place, on premultiplied ARGB images.
void makeGrayscale(QImage& image);
// A box blur run three times, close to a Gaussian of the same radius (in pixels).
void blurImage(QImage& image, int radius);

} // namespace qthost
