/*
 * Draws a display tree by keeping one image of the stage, repainting the stale part of it and
 * copying it whole to the target. The background colour must be set before that image is brought
 * up to date, because a change of colour forces a full repaint. The walk down the tree passes
 * transform and opacity as arguments, and each object draws itself before its children. Picture
 * masks, effects and screen captures take a detour through a temporary transparent image that is
 * blended back in one step.
 */
#include "hosts/qt/Renderer.h"

#include "engine/display/Node.h"
#include "hosts/qt/DrawnArea.h"
#include "hosts/qt/ImageEffects.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace qthost {

using engine::Kind;
using engine::NodeState;

namespace {

// A new QPainter does not inherit these, so each inner painter sets them itself.
constexpr auto kHints = QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

QColor colorOf(engine::Color color) {
    return QColor::fromRgbF(float(std::clamp(color.r, 0.0, 1.0)), float(std::clamp(color.g, 0.0, 1.0)),
                            float(std::clamp(color.b, 0.0, 1.0)), float(std::clamp(color.a, 0.0, 1.0)));
}

QRectF boxOf(const NodeState& s) {
    // The anchor point is the origin: a width of 100 with anchorX 0.5 runs from -50 to 50, with
    // anchorX 0 from 0 to 100.
    return QRectF(-s.anchorX * s.width, -s.anchorY * s.height, s.width, s.height);
}

QRectF maskBox(const engine::MaskState& mask) {
    // The size is taken without sign, so a mirrored mask still gives a proper rectangle: width 40
    // at xScale -2 is 80 wide, centred on mask.x.
    const double width = mask.width * std::abs(mask.xScale);
    const double height = mask.height * std::abs(mask.yScale);
    return QRectF(mask.x - width / 2, mask.y - height / 2, width, height);
}

bool isWhite(engine::Color c) {
    // Alpha is left out on purpose: callers apply it as opacity, so a half-transparent white still
    // counts as no tint.
    return c.r >= 1 && c.g >= 1 && c.b >= 1;
}

QRectF ownExtent(const NodeState& s) {
    switch (s.kind) {
    case Kind::circle:
        return QRectF(-s.radius, -s.radius, 2 * s.radius, 2 * s.radius);
    case Kind::line: {
        QRectF box;
        for (const engine::Point& p : s.points) {
            box = box.united(QRectF(p.x, p.y, 0, 0));
        }
        return box;
    }
    default:
        return boxOf(s);
    }
}

QBrush brushOf(const NodeState& s) {
    if (!s.gradient) {
        return colorOf(s.fill);
    }
    const QRectF box = ownExtent(s);
    // The axis lies in the object's own coordinates, so the gradient moves and turns with it. A
    // direction other than right runs from top to bottom.
    const bool across = s.gradient->direction == engine::GradientDirection::right;
    QLinearGradient gradient(box.topLeft(), across ? box.topRight() : box.bottomLeft());
    gradient.setColorAt(0, colorOf(s.gradient->from));
    gradient.setColorAt(1, colorOf(s.gradient->to));
    return gradient;
}

void setFillAndStroke(QPainter& painter, const NodeState& s) {
    painter.setBrush(brushOf(s));
    if (s.strokeWidth > 0) {
        QPen pen(colorOf(s.stroke), s.strokeWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
    } else {
        // The painter still holds the previous object's pen, and a Qt pen of width 0 would draw a
        // one-pixel outline, so no stroke has to be asked for.
        painter.setPen(Qt::NoPen);
    }
}

// Room around an object for what a blur spreads beyond it.
double blurMargin(const NodeState& s) {
    return s.effect == engine::FillEffect::blur ? std::max(2.0, s.blurSize) : 1.0;
}

// The part of the painter's device that drawing can reach: all of it, or what its clip lets through.
QRect drawableRect(const QPainter& painter) {
    // Without a clip, clipBoundingRect is empty and would make everything look out of reach, hence
    // the separate case. With one it is in the painter's current coordinates and has to be mapped
    // to device pixels.
    const QRect device(0, 0, painter.device()->width(), painter.device()->height());
    if (!painter.hasClipping()) {
        return device;
    }
    return painter.transform().mapRect(painter.clipBoundingRect()).toAlignedRect().intersected(device);
}

} // namespace

QImage Renderer::renderImage(const engine::Display& display, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // A new QImage holds undefined pixels; render covers them all. It also goes through the kept
    // layer, so switching between sizes rebuilds that layer at each switch.
    render(painter, display, pixels);
    painter.end();
    return image;
}

void Renderer::render(QPainter& painter, const engine::Display& display, QSize pixels) {
    background_ = colorOf(display.defaultBackground());
    // For the 320 by 480 content, a 640 by 480 target gives a scale of 2 across and 1 down.
    const QTransform stretch = QTransform::fromScale(pixels.width() / engine::kContentWidth,
                                                     pixels.height() / engine::kContentHeight);
    const engine::Node& stage = *display.stage().node();
    updateStageLayer(stage, stretch, pixels);
    painter.resetTransform();
    painter.setOpacity(1);
    painter.fillRect(QRect(QPoint(0, 0), pixels), background_);
    painter.drawImage(QPoint(0, 0), stageLayer_.image);
}

void Renderer::updateStageLayer(const engine::Node& stage, const QTransform& world, QSize pixels) {
    StageLayer& layer = stageLayer_;
    const QRect frame(QPoint(0, 0), pixels);
    QRegion damage;
    // Stamps only grow on one display: a smaller one is another display's stage in the same place.
    if (layer.stage != &stage || stage.changeStamp < layer.stamp || layer.world != world ||
        layer.image.size() != pixels || layer.background != background_) {
        layer.stage = &stage;
        layer.world = world;
        layer.background = background_;
        layer.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        // The record has to be made along with the full repaint, since the next changedSince
        // compares against it. The fresh image is undefined until drawn, so the whole frame counts
        // as damage.
        layer.drawn.remember(stage, world);
        damage = frame;
    } else if (layer.stamp != stage.changeStamp) {
        damage = layer.drawn.changedSince(layer.stamp, stage, world) & frame;
        // Past half the frame, a clip costs more than it saves.
        const QRect bounds = damage.boundingRect();
        // The bounding box is measured, not the region itself, so two small changes in opposite
        // corners also repaint everything. On 640 by 960, a box of 500 by 700 gives 700000 against
        // 614400 and takes the whole frame.
        if (2 * qint64(bounds.width()) * bounds.height() > qint64(pixels.width()) * pixels.height()) {
            damage = frame;
        }
    }
    // Set only after changedSince has used the old stamp, and before the early return, so a change
    // that lies wholly off the target is not compared again next frame.
    layer.stamp = stage.changeStamp;
    if (damage.isEmpty()) {
        return;
    }
    // On the frame's background, with the frame's transform: the very pixels drawn directly. Where
    // nothing changed the pixels stay as they were drawn.
    QPainter inner(&layer.image);
    inner.setRenderHints(kHints);
    if (damage != QRegion(frame)) {
        inner.setClipRegion(damage);
    }
    // Source replaces the old pixels instead of blending over them, so nothing of the previous
    // frame shows through. SourceOver must be back before the objects are drawn, or their
    // transparent parts would erase what lies beneath.
    inner.setCompositionMode(QPainter::CompositionMode_Source);
    inner.fillRect(damage.boundingRect(), background_);
    inner.setCompositionMode(QPainter::CompositionMode_SourceOver);
    drawNode(inner, stage, world, 1);
}

void Renderer::drawNode(QPainter& painter, const engine::Node& node, const QTransform& parent,
                        double opacity) {
    const NodeState& s = node.state;
    if (!s.isVisible || s.alpha <= 0) {
        return;
    }
    // Opacity multiplies down the tree: 0.5 inside 0.5 draws at 0.25.
    opacity *= s.alpha;
    // Qt applies the left factor first: the node's own transform, then its parent's.
    const QTransform world = transformOf(node.localTransform()) * parent;
    // The area covers the whole subtree, so passing over a node here cannot lose a child that is
    // in view.
    if (!deviceArea(node, world).intersects(drawableRect(painter))) {
        return;
    }
    if (s.mask) {
        const QRectF box = maskBox(*s.mask);
        const QImage* shape = s.mask->file.empty() ? nullptr : host_.images().maskShape(s.mask->file);
        if (shape) {
            // Everything under the mask is drawn at full opacity and faded once when the layer is
            // put down, so overlapping children do not show through one another.
            drawLayer(
                painter, box, world, opacity,
                [&](QPainter& layer, const QTransform& at) {
                    layer.setTransform(at);
                    // A rotated box leaves corners of the layer outside it, which the later
                    // masking draw does not touch; the clip keeps them transparent.
                    layer.setClipRect(box);
                    if (s.kind != Kind::group) {
                        drawOwn(layer, s, 1);
                    }
                    drawChildren(layer, node, at, 1);
                },
                [&](QPainter& layer, QImage&, const QTransform& at) {
                    layer.setTransform(at);
                    layer.setOpacity(1);
                    // DestinationIn keeps what is already drawn, multiplied by the shape's alpha:
                    // where the shape is half opaque, half of the drawing remains.
                    layer.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                    layer.drawImage(box, *shape);
                });
            return;
        }
        // With no usable mask picture the box alone cuts the drawing. The clip is intersected so
        // that the damage clip still holds, and restored so that siblings are not cut.
        painter.save();
        painter.setTransform(world);
        painter.setClipRect(box, Qt::IntersectClip);
        if (s.kind != Kind::group) {
            drawOwn(painter, s, opacity);
        }
        drawChildren(painter, node, world, opacity);
        painter.restore();
        return;
    }

    if (s.kind != Kind::group) {
        if (s.effect != engine::FillEffect::none) {
            // An effect works on the object's own drawing only; its children are drawn afterwards,
            // directly on the painter.
            const double margin = blurMargin(s);
            drawLayer(
                painter, ownExtent(s).adjusted(-margin, -margin, margin, margin), world, opacity,
                [&](QPainter& layer, const QTransform& at) {
                    layer.setTransform(at);
                    drawOwn(layer, s, 1);
                },
                [&](QPainter&, QImage& image, const QTransform& at) {
                    if (s.effect == engine::FillEffect::grayscale) {
                        makeGrayscale(image);
                    } else {
                        // The blur size is in the object's units, so it is scaled to pixels by the
                        // mean of both axes: size 4 at scale 2 gives a radius of 4. The radius is
                        // at least 1, since blurImage does nothing at 0.
                        const double scale = std::sqrt(std::abs(at.determinant()));
                        blurImage(image, std::max(1, int(std::lround(s.blurSize * scale / 2))));
                    }
                });
        } else {
            painter.setTransform(world);
            drawOwn(painter, s, opacity);
        }
    }
    drawChildren(painter, node, world, opacity);
}

void Renderer::drawChildren(QPainter& painter, const engine::Node& node, const QTransform& world,
                            double opacity) {
    // Children are drawn in list order, so later ones cover earlier ones.
    for (const auto& child : node.children) {
        drawNode(painter, *child, world, opacity);
    }
}

void Renderer::drawLayer(QPainter& painter, const QRectF& local, const QTransform& world, double opacity,
                         const DrawInto& draw,
                         const std::function<void(QPainter&, QImage&, const QTransform&)>& finish) {
    const QRect deviceArea(0, 0, painter.device()->width(), painter.device()->height());
    // Cut to the whole device, not to the painter's clip: a blur reads pixels beyond the clip, and
    // cutting there would make a partial repaint differ from a full one. If nothing remains,
    // neither callback runs.
    const QRect area = world.mapRect(local).toAlignedRect().intersected(deviceArea);
    if (area.isEmpty()) {
        return;
    }
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    // Moves the area's corner to the layer's origin: with the area at 100, 40, device point 110,
    // 45 lands on 10, 5.
    const QTransform shifted = world * QTransform::fromTranslate(-area.x(), -area.y());
    {
        // The inner scope ends this painter before the layer is read as an image below.
        QPainter inner(&layer);
        inner.setRenderHints(kHints);
        draw(inner, shifted);
        finish(inner, layer, shifted);
    }
    // The area is already in device pixels. The painter is left with this transform and opacity,
    // so later drawing must set its own, as drawNode does from its arguments.
    painter.setTransform(QTransform());
    painter.setOpacity(opacity);
    painter.drawImage(area.topLeft(), layer);
}

void Renderer::drawOwn(QPainter& painter, const NodeState& s, double opacity) {
    // The caller must already have set the object's transform; only opacity is set here.
    painter.setOpacity(opacity);
    switch (s.kind) {
    case Kind::group:
        return;
    case Kind::rect: {
        setFillAndStroke(painter, s);
        const QRectF box = boxOf(s);
        const auto& off = s.vertexOffsets;
        const bool plain =
            std::all_of(off.begin(), off.end(), [](engine::Point p) { return p.x == 0 && p.y == 0; });
        if (plain) {
            painter.drawRect(box);
        } else {
            // The offsets go round the box from the top left by way of the bottom left. With a
            // corner at 50, 50, an offset of 10, 5 moves it to 60, 55.
            const QPointF corners[4] = {box.topLeft() + QPointF(off[0].x, off[0].y),
                                        box.bottomLeft() + QPointF(off[1].x, off[1].y),
                                        box.bottomRight() + QPointF(off[2].x, off[2].y),
                                        box.topRight() + QPointF(off[3].x, off[3].y)};
            painter.drawPolygon(corners, 4);
        }
        return;
    }
    case Kind::roundedRect: {
        setFillAndStroke(painter, s);
        // A radius is held to half the shorter side: 40 on a 100 by 30 box becomes 15.
        const double radius = std::clamp(s.cornerRadius, 0.0, std::min(s.width, s.height) / 2);
        painter.drawRoundedRect(boxOf(s), radius, radius);
        return;
    }
    case Kind::circle:
        setFillAndStroke(painter, s);
        painter.drawEllipse(QPointF(0, 0), s.radius, s.radius);
        return;
    case Kind::line: {
        if (s.points.size() < 2 || s.strokeWidth <= 0) {
            return;
        }
        QPainterPath path(QPointF(s.points[0].x, s.points[0].y));
        for (std::size_t i = 1; i < s.points.size(); ++i) {
            path.lineTo(s.points[i].x, s.points[i].y);
        }
        QPen pen(colorOf(s.stroke), s.strokeWidth);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        // drawPath would otherwise fill the shape enclosed by the line with the brush left by an
        // earlier object.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        return;
    }
    case Kind::image:
        drawImage(painter, s, opacity);
        return;
    case Kind::text:
        drawText(painter, s, opacity);
        return;
    }
}

void Renderer::drawImage(QPainter& painter, const NodeState& s, double opacity) {
    if (s.capture) {
        drawCapture(painter, s, opacity);
        return;
    }
    const QImage* picture =
        isWhite(s.fill) ? host_.images().image(s.file) : host_.images().tinted(s.file, s.fill);
    if (!picture) {
        return;
    }
    // The tint leaves the picture's alpha alone, so the fill's alpha is applied here as opacity.
    painter.setOpacity(opacity * std::clamp(s.fill.a, 0.0, 1.0));
    painter.drawImage(boxOf(s), *picture);
}

void Renderer::drawCapture(QPainter& painter, const NodeState& s, double opacity) {
    const QRectF box = boxOf(s);
    const engine::ScreenCapture& capture = *s.capture;
    // Drawn whole into a layer first, so its own objects blend as on the screen, then tinted.
    drawLayer(
        painter, box, painter.transform(), opacity * std::clamp(s.fill.a, 0.0, 1.0),
        [&](QPainter& layer, const QTransform& at) {
            layer.setTransform(at);
            layer.fillRect(box, colorOf(capture.background));
            // Scales the content to the box, moves it to the box's corner, then places it like the
            // object. For a centred box of 160 by 240, content point 320, 480 becomes 160, 240 and
            // then 80, 120, the bottom right corner.
            const QTransform content = QTransform::fromScale(box.width() / engine::kContentWidth,
                                                             box.height() / engine::kContentHeight) *
                                       QTransform::fromTranslate(box.left(), box.top()) * at;
            drawNode(layer, *capture.stage, content, 1);
            if (!isWhite(s.fill)) {
                // drawNode leaves its own transform and opacity on the painter, so both are set
                // again before the tint covers the box. The tint is opaque here because its alpha
                // already went into the layer's opacity.
                layer.setTransform(at);
                layer.setOpacity(1);
                layer.setCompositionMode(QPainter::CompositionMode_Multiply);
                layer.fillRect(box, colorOf(engine::Color{s.fill.r, s.fill.g, s.fill.b, 1}));
            }
        },
        [](QPainter&, QImage&, const QTransform&) {});
}

void Renderer::drawText(QPainter& painter, const NodeState& s, double opacity) {
    if (s.text.empty()) {
        return;
    }
    const LaidOutText& laid = host_.textLayouts().layout(s.text, {s.fontName, s.fontSize}, s.wrapWidth);
    const QRectF box = boxOf(s);
    painter.setPen(colorOf(s.fill));
    painter.setOpacity(opacity);
    // Counts on across paragraphs, because lineWidths is one list for the whole text; restarting
    // it for a paragraph would align lines by the wrong widths.
    std::size_t lineNumber = 0;
    for (const auto& paragraph : laid.paragraphs) {
        for (int i = 0; i < paragraph->lineCount(); ++i, ++lineNumber) {
            const QTextLine line = paragraph->lineAt(i);
            const double width = laid.lineWidths[lineNumber];
            double offset = 0;
            if (s.align == engine::TextAlign::center) {
                // In a box 200 wide, a line of 120 starts at 40 when centred and at 80 when set
                // right; other alignments start at the left edge.
                offset = (box.width() - width) / 2;
            } else if (s.align == engine::TextAlign::right) {
                offset = box.width() - width;
            }
            // QTextLine adds the line's own position from the layout, so the same top serves every
            // line.
            line.draw(&painter, QPointF(box.left() + offset, box.top()));
        }
    }
}

} // namespace qthost
