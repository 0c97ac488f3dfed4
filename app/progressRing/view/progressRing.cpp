/*
 * Draws a ring out of 361 thin rotated rectangles and animates it by showing or hiding them one at
 * a time. newProgressRing() builds the picture and a RingState, which copies of the ProgressRing
 * handle share. The state's counter is the ring's position, and redraw() derives the wedges from
 * it. progress() starts a one-shot delay timer, which starts a repeating step timer; both carry
 * the ring's tag, so pausing, resuming and cancelling by tag reach a move in either stage.
 */
#include "app/progressRing/view/progressRing.h"

#include "app/progressRing/RingNumbers.h"

#include <cstdint>
#include <vector>

namespace app {

namespace {

constexpr std::string_view kTagPrefix = "ringProgress_";
constexpr double kWedgeWidth = 5;
// Wedges reach this far past the radius; the mask cuts them to the disc.
constexpr double kWedgeOverreach = 10;
// The outer right-hand corner of every shown wedge but the last is pulled out by this much, so
// that neighbouring wedges overlap and leave no seam.
constexpr double kCornerShift = 5;
constexpr int kOuterRightCorner = 3;
constexpr double kLabelMargin = 40;
constexpr double kStepMs = 1;

std::string discFile(double size) {
    return "ringSrc/circle_" + std::to_string(ringPictureSize(size)) + ".png";
}

std::string maskFile(int pictureSize) {
    return "ringSrc/mask_" + std::to_string(pictureSize) + ".png";
}

// Writing 0 puts a corner that was pulled out earlier back in its place.
void setCornerShifted(const engine::DisplayObject& wedge, bool shifted) {
    const double shift = shifted ? kCornerShift : 0;
    wedge.setVertexOffset(kOuterRightCorner, shift, shift);
}

} // namespace

// Timer callbacks hold this through a shared_ptr too, so it outlives the handles while a move is
// pending. The runtime is a bare pointer and must live longer still.
struct RingState {
    engine::Runtime* runtime = nullptr;
    engine::Group view;
    std::vector<engine::DisplayObject> wedges; // wedge i at index i − 1
    engine::Text label;
    std::string tag;
    // 1 shows no wedge and 362 shows them all.
    int counter = 1;
    int startCounter = 1;
    std::string startLabel;
    bool syncLabel = false;

    engine::Timers& timers() const { return runtime->timers(); }

    // Wedges below the counter are shown, the last of them with its plain corner.
    void redraw() const {
        // Goes through every wedge, so the picture is right after a jump of the counter as well.
        // With counter 4, wedges 1 to 3 are shown, 1 and 2 with the pulled corner and 3 without.
        for (int i = 1; i <= kRingWedges; ++i) {
            const engine::DisplayObject& wedge = wedges[static_cast<std::size_t>(i - 1)];
            wedge.setVisible(i < counter);
            if (i < counter) {
                setCornerShifted(wedge, i < counter - 1);
            }
        }
    }

    engine::TimerOptions timerOptions(int iterations) const {
        engine::TimerOptions options;
        options.iterations = iterations;
        // Ties the timers to the ring's group, so that they end with it.
        options.owner = view.lifetime();
        options.tag = tag;
        return options;
    }

    // One step of a move to `goal`; the step timer is the one that called.
    void step(int goal, bool up, const std::function<void()>& onComplete, engine::TimerId timer) {
        // Drawing comes before the counter moves, so the picture trails it by one step. From 2 to
        // goal 4, the first call draws wedge 1, the second wedges 1 and 2, and the third, with the
        // counter already at 4, draws 1 to 3 and finishes.
        redraw();
        if (counter != goal) {
            counter += up ? 1 : -1;
            if (syncLabel) {
                label.setText(percentLabel(counter));
            }
            return;
        }
        // The last shown wedge is counter - 1, at index counter - 2; below 2 no wedge is shown and
        // the index would be negative.
        if (counter >= 2) {
            setCornerShifted(wedges[static_cast<std::size_t>(counter - 2)], true);
        }
        // Cancelled before the callback, which may start the next move under the same tag.
        timers().cancel(timer);
        if (onComplete) {
            onComplete();
        }
    }
};

ProgressRing::ProgressRing(std::shared_ptr<engine::Node> node, std::shared_ptr<RingState> state)
    : Group(std::move(node)), state_(std::move(state)) {}

void ProgressRing::progress(double fraction, RingProgressOptions options) const {
    if (!state_) {
        return;
    }
    RingState& ring = *state_;
    const int goal = wedgeGoal(fraction);
    // A new ring's counter is one above the goal of its starting fraction. Started at 0.5 it
    // stands at 182, and progress(0.5) has goal 181, so this step makes the two equal and no move
    // begins.
    if (goal < ring.counter) {
        ring.counter -= 1;
    }
    // Returning here leaves the timers alone and does not call onComplete.
    if (ring.counter == goal) {
        return;
    }
    // Ends the earlier move first; two step timers would both change the counter.
    stop();
    const bool up = goal > ring.counter;
    ring.timers().performWithDelay(
        options.delay,
        [state = state_, goal, up, onComplete = std::move(options.onComplete)](const engine::TimerEvent&) {
            // Repeats without limit, as step() cancels its own timer at the goal. The state is
            // captured by value to keep it alive until then.
            state->timers().performWithDelay(
                kStepMs,
                [state, goal, up, onComplete](const engine::TimerEvent& event) {
                    state->step(goal, up, onComplete, event.timer);
                },
                state->timerOptions(engine::kForever));
        },
        ring.timerOptions(1));
}

// Takes effect at the next step; the label is not rewritten here.
void ProgressRing::setSyncLabelToProgress(bool value) const {
    if (state_) {
        state_->syncLabel = value;
    }
}

// With label sync on, the next step of a move replaces this text.
void ProgressRing::setLabel(std::string text) const {
    if (state_) {
        state_->label.setText(std::move(text));
    }
}

std::string ProgressRing::getLabel() const {
    return state_ ? state_->label.text() : std::string();
}

void ProgressRing::pause() const {
    if (state_) {
        state_->redraw();
        state_->timers().pauseTag(state_->tag);
    }
}

void ProgressRing::resume() const {
    if (state_) {
        state_->redraw();
        state_->timers().resumeTag(state_->tag);
    }
}

void ProgressRing::stop() const {
    if (state_) {
        state_->redraw();
        state_->timers().cancelTag(state_->tag);
    }
}

// Timers are cancelled before the counter is set, and the redraw comes last so that it shows the
// restored position. The label sync setting stays as it is.
void ProgressRing::reset() const {
    if (!state_) {
        return;
    }
    RingState& ring = *state_;
    ring.timers().cancelTag(ring.tag);
    ring.counter = ring.startCounter;
    ring.label.setText(ring.startLabel);
    ring.redraw();
}

std::string ProgressRing::tag() const {
    return state_ ? state_->tag : std::string();
}

int ProgressRing::counter() const {
    return state_ ? state_->counter : 0;
}

ProgressRing newProgressRing(AppContext& context, const engine::Group& parent,
                             const ProgressRingOptions& options) {
    engine::Runtime& runtime = context.runtime;
    engine::Display& display = runtime.display();
    int& made = context.viewState.ringProgressCount;
    if (made == 1) {
        runtime.random().seed(static_cast<std::uint64_t>(runtime.clock().epochSeconds()));
    }
    // The raised number goes into the tag, so that stopping one ring does not cancel another's
    // timers.
    made += 1;

    auto state = std::make_shared<RingState>();
    state->runtime = &runtime;
    state->tag = std::string(kTagPrefix) + std::to_string(made);
    state->syncLabel = options.syncLabelToProgress;
    const RingSizes sizes = ringSizes(options.radius, options.ringDepth);
    state->view = display.newGroup(parent);
    const engine::Group& view = state->view;

    if (options.strokeWidth) {
        // The outline is a larger disc behind the background: a strokeWidth of 20 leaves a rim of
        // 10 on each side.
        const double size = sizes.outer + *options.strokeWidth;
        engine::DisplayObject outline = display.newImage(view, discFile(sizes.outer), size, size);
        outline.setFillColor(options.strokeColor.value_or(options.bgColor));
    }
    engine::DisplayObject background =
        display.newImage(view, discFile(sizes.outer), sizes.outer, sizes.outer);
    background.setFillColor(options.bgColor);

    engine::Group wedgeGroup = display.newGroup(view);
    for (int i = 1; i <= kRingWedges; ++i) {
        engine::DisplayObject wedge =
            display.newRect(wedgeGroup, 0, 0, kWedgeWidth, options.radius + kWedgeOverreach);
        // Anchored at the middle of its lower edge, a wedge turns about the ring's centre: wedge 1
        // points up, wedge 91 to the right, and wedge 361 lies over the first.
        wedge.setAnchor(0.5, 1);
        wedge.setRotation(i - 1);
        wedge.setFillColor(options.ringColor);
        wedge.setVisible(false);
        state->wedges.push_back(wedge);
    }
    const int maskSize = ringPictureSize(sizes.outer);
    engine::MaskState mask;
    mask.file = maskFile(maskSize);
    mask.width = maskSize;
    mask.height = maskSize;
    // Mask pictures come in fixed sizes, so the chosen one is scaled to the disc: an outer size of
    // 350 uses the 300 picture at about 1.17.
    mask.xScale = sizes.outer / maskSize;
    mask.yScale = mask.xScale;
    wedgeGroup.setMask(mask);

    engine::DisplayObject inner = display.newImage(view, discFile(sizes.inner), sizes.inner, sizes.inner);
    inner.setFillColor(options.foregroundColor);
    // A ringDepth of 0 is held at 0.01, which hides the inner disc and leaves a full pie.
    inner.setVisible(sizes.depth > 0.01);

    engine::TextOptions text;
    text.text = options.label;
    // The inner size is at least 50, so this width never falls below 10.
    text.width = sizes.inner - kLabelMargin;
    text.font = options.font;
    text.fontSize = options.fontSize;
    text.align = engine::TextAlign::center;
    state->label = display.newText(view, text);
    state->startLabel = options.label;

    // One more than the goal, because only wedges below the counter are shown: position 0 gives 1
    // and an empty ring.
    state->counter = wedgeGoal(options.position) + 1;
    state->startCounter = state->counter;
    state->redraw();
    // view refers into the state object; the move passes on only the pointer, so the reference
    // stays valid.
    return ProgressRing(view.node(), std::move(state));
}

} // namespace app
