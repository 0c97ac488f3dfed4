#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;
};

// An axis-aligned box in content units; empty when nothing has been added to it.
struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    bool empty = true;

    double width() const { return empty ? 0 : xMax - xMin; }
    double height() const { return empty ? 0 : yMax - yMin; }
    Point center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    bool contains(Point p) const {
        return !empty && p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax;
    }
    void add(Point p) {
        if (empty) {
            xMin = xMax = p.x;
            yMin = yMax = p.y;
            empty = false;
            return;
        }
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    void add(const Bounds& other) {
        if (!other.empty) {
            add(Point{other.xMin, other.yMin});
            add(Point{other.xMax, other.yMax});
        }
    }
};

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine then(const Affine& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    // Position, then rotation in degrees (clockwise on screen, y pointing down), then scale.
    static Affine of(double x, double y, double rotation, double xScale, double yScale) {
        const double radians = rotation * std::numbers::pi / 180.0;
        const double cosine = rotation == 0 ? 1 : std::cos(radians);
        const double sine = rotation == 0 ? 0 : std::sin(radians);
        return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, x, y};
    }
};

} // namespace engine
