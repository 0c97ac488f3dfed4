#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/time/Easing.h"
#include "engine/time/EventLoop.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using TransitionId = int;

struct TransitionOptions {
    double time = 500; // ms
    double delay = 0;  // ms
    Easing easing = Easing::linear;
    std::function<void()> onComplete;
    std::string tag;
};

// A property name (see DisplayObject::property) and the value to reach.
using TransitionTarget = std::pair<std::string, double>;

// Animations of numeric properties on the event loop's clock. Start values are taken when the
// delay ends; a transition whose object is removed stops without completing. A 0 ms transition
// sets its values and completes on the next turn.
class Transitions final : public TimedSource {
  public:
    explicit Transitions(EventLoop& loop);
    Transitions(const Transitions&) = delete;
    Transitions& operator=(const Transitions&) = delete;

    TransitionId to(const DisplayObject& object, std::vector<TransitionTarget> targets,
                    TransitionOptions options = {});
    void cancel(TransitionId id);
    void cancel(const DisplayObject& object);
    void cancelTag(std::string_view tag);
    void pause(TransitionId id);
    void pause(const DisplayObject& object);
    void pauseTag(std::string_view tag);
    void resume(TransitionId id);
    void resume(const DisplayObject& object);
    void resumeTag(std::string_view tag);
    void cancelAll();
    bool isActive(TransitionId id) const;

    std::optional<double> nextDue(double now) const override;
    void runDue(double now) override;

  private:
    struct Property {
        std::string name;
        double from = 0;
        double to = 0;
    };
    struct Entry {
        TransitionId id;
        DisplayObject object;
        std::vector<Property> properties;
        double start;
        double time;
        Easing easing;
        std::function<void()> onComplete;
        std::string tag;
        bool begun = false;
        bool paused = false;
        double pausedAt = 0;
    };

    template <typename Match> void pauseWhere(Match match);
    template <typename Match> void resumeWhere(Match match);
    static void apply(Entry& entry, double fraction);

    EventLoop& loop_;
    std::vector<Entry> entries_;
    TransitionId nextId_ = 1;
    // Set after a step so the loop steps again on the following turn while anything runs.
    double lastStep_ = -1;
};

} // namespace engine
