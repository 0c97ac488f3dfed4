#pragma once

#include "engine/display/Display.h"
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
// over the whole target, x and y scaled apart. What lies off the target is passed over, and a
// stage that stayed the same over two frames is drawn once into a layer on the frame's background,
// which later frames put on the target whole until anything on it changes: pixel for pixel what
// drawing it directly gives.
class Renderer {
  public:
    explicit Renderer(const QtHost& host) : host_(host) {}

    // Paints the stage over an image of the given size (the painter must be on that image).
    void render(QPainter& painter, const engine::Display& display, QSize pixels);
    QImage renderImage(const engine::Display& display, QSize pixels);

  private:
    using DrawInto = std::function<void(QPainter&, const QTransform&)>;

    // The stage as the last frame saw it: its change stamp and how it was drawn; `image`, made at
    // the second frame that saw it so, holds that drawing.
    struct StageLayer {
        const engine::Node* stage = nullptr;
        std::uint64_t stamp = 0;
        QTransform world;
        QSize target;
        QColor background;
        QImage image;
    };

    void drawNode(QPainter& painter, const engine::Node& node, const QTransform& parent, double opacity);
    // Draws the stage from its layer when that is up to date; false when it is to be drawn directly.
    bool drawStageFromLayer(QPainter& painter, const engine::Node& stage, const QTransform& world,
                            QSize pixels);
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
