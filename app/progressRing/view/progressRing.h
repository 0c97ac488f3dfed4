#pragma once

#include "app/view/AppContext.h"
#include "engine/display/DisplayObject.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace app {

struct RingState;

// How a ring looks and where it starts; colours 0 to 1.
struct ProgressRingOptions {
    std::string label;
    std::string font = std::string(engine::kSystemFont);
    double fontSize = 40;
    bool syncLabelToProgress = false; // the label shows the percentage while the ring moves
    double radius = 200;
    double ringDepth = 0; // the inner disc's diameter over the outer one
    double position = 0;  // starting fraction, 0 to 1
    engine::Color ringColor{1, 1, 1, 1};
    engine::Color bgColor{0.5, 0.5, 0.5, 1};
    engine::Color foregroundColor{0.3, 0.3, 0.3, 1};
    std::optional<engine::Color> strokeColor; // bgColor when missing
    std::optional<double> strokeWidth;        // an outline disc this much wider, when given
};

struct RingProgressOptions {
    double delay = 0; // ms before the first step
    std::function<void()> onComplete;
};

// A circular progress indicator centred on its own origin: a background disc whose ring fills
// clockwise from straight up, one wedge of 361 a degree, under a ring-shaped mask, with an inner
// disc and a centred label on top. Its animation runs on timers of its own tag that die with it.
class ProgressRing : public engine::Group {
  public:
    ProgressRing() = default;

    // Moves to the fraction (held between 0 and 1) one wedge a millisecond after the delay; the
    // ring then shows the wedges below the goal. A move to where the ring stands does nothing.
    void progress(double fraction, RingProgressOptions options = {}) const;
    void setSyncLabelToProgress(bool value) const;
    void setLabel(std::string text) const;
    std::string getLabel() const;
    // The label's text, which with label sync on is the percentage last shown.
    std::string getProgress() const { return getLabel(); }
    // Each first redraws the wedges for where the ring stands; pause and resume hold and continue a
    // running move (also during its delay), stop ends it there.
    void pause() const;
    void resume() const;
    void stop() const;
    // Ends any move and returns to the starting position and label.
    void reset() const;

    // The tag of the ring's timers: "ringProgress_" and the ring's number.
    std::string tag() const;
    // The index of the first wedge not shown.
    int counter() const;

  private:
    friend ProgressRing newProgressRing(AppContext& context, const engine::Group& parent,
                                        const ProgressRingOptions& options);
    ProgressRing(std::shared_ptr<engine::Node> node, std::shared_ptr<RingState> state);

    std::shared_ptr<RingState> state_;
};

// Draws a ring into `parent` (the overlay layer when empty). The first ring of a run also reseeds
// the app's random numbers from the calendar, as loading the ring module does.
ProgressRing newProgressRing(AppContext& context, const engine::Group& parent,
                             const ProgressRingOptions& options = {});

} // namespace app
