#pragma once

#include "engine/display/Display.h"
#include "hosts/qt/DamageTracker.h"
#include "hosts/qt/QtHost.h"

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <cstdint>
#include <functional>

namespace engine {
struct Node;
}

namespace qthost {

// Draws the display tree with QPainter, anti-aliased: the 320 by 480 content area stretched
// over the whole target, x and y scaled apart. The stage is kept drawn in a layer on the frame's
// background, which each frame puts on the target whole: after a change only the pixels where
// something was or now is are drawn again, and what lies off the target is passed over. Pixel
// for pixel what drawing it directly gives.
class Renderer {
  public:
    explicit Renderer(const QtHost& host) : host_(host) {}

    // Paints the stage over an image of the given size (the painter must be on that image).
    void render(QPainter& painter, const engine::Display& display, QSize pixels);
    QImage renderImage(const engine::Display& display, QSize pixels);

  private:
    using DrawInto = std::function<void(QPainter&, const QTransform&)>;

    // The stage as the last frame drew it: its change stamp, how it was drawn, and where each of
    // its objects landed.
    struct StageLayer {
        const engine::Node* stage = nullptr;
        std::uint64_t stamp = 0;
        QTransform world;
        QColor background;
        QImage image;
        DamageTracker drawn;
    };

    // Brings the layer up to the stage as it is now.
    void updateStageLayer(const engine::Node& stage, const QTransform& world, QSize pixels);
    void drawNode(QPainter& painter, const engine::Node& node, const QTransform& parent, double opacity);
    void drawChildren(QPainter& painter, const engine::Node& node, const QTransform& world, double opacity);
    void drawOwn(QPainter& painter, const engine::NodeState& state, double opacity);
    void drawText(QPainter& painter, const engine::NodeState& state, double opacity);
    void drawImage(QPainter& painter, const engine::NodeState& state, double opacity);
    // A captured screen stretched over the image's box, multiplied by its tint.
    void drawCapture(QPainter& painter, const engine::NodeState& state, double opacity);
    // Draws into a transparent layer over `local` (in the object's coordinates), lets `finish`
    // work on the layer, then puts it on the target at the given opacity.
    void drawLayer(QPainter& painter, const QRectF& local, const QTransform& world, double opacity,
                   const DrawInto& draw,
                   const std::function<void(QPainter&, QImage&, const QTransform&)>& finish);

    const QtHost& host_;
    StageLayer stageLayer_;
    QColor background_; // this frame's
};

} // namespace qthost
