#pragma once

#include <QRegion>
#include <QTransform>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {
struct Node;
}

namespace qthost {

// Remembers where each object of a stage was drawn in a kept frame, and tells which pixels a
// later change touches: the old and the new place of whatever changed. A subtree whose stamp is
// no newer and whose place and opacity are the same draws the same pixels, so it is passed over.
class DamageTracker {
  public:
    // The stage drawn whole: remembers it as it is now.
    void remember(const engine::Node& stage, const QTransform& world);
    // The device pixels that differ from the frame remembered at `stamp`; remembers the stage as
    // it is now.
    QRegion changedSince(std::uint64_t stamp, const engine::Node& stage, const QTransform& world);

  private:
    struct Drawn {
        QTransform world;
        double opacity = 0; // 0 when not drawn
        QRect area;         // of the node and everything inside
        std::vector<const engine::Node*> children;
    };

    void rememberTree(const engine::Node& node, const QTransform& parent, double opacity);
    void collect(const engine::Node& node, const QTransform& parent, double opacity, std::uint64_t stamp,
                 QRegion& damage);
    // Forgets a node and everything that was inside it.
    void forget(const engine::Node* node);

    std::unordered_map<const engine::Node*, Drawn> drawn_;
};

} // namespace qthost
