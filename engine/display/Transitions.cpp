/*
 * Moves numeric properties towards target values, computing them afresh from the clock at each
 * step. to() files an entry with an absolute start time; nextDue tells the event loop when to
 * wake, and runDue begins, applies and completes entries. An entry waits out its delay unbegun,
 * and a pause is made good by shifting its start. Cancelling drops the entry without calling
 * onComplete and leaves properties where the last step put them.
 */
#include "engine/display/Transitions.h"

#include <algorithm>

namespace engine {

Transitions::Transitions(EventLoop& loop) : loop_(loop) {
    loop_.addSource(*this);
}

TransitionId Transitions::to(const DisplayObject& object, std::vector<TransitionTarget> targets,
                             TransitionOptions options) {
    if (object.isRemoved()) {
        // Ids start at 1, so 0 never matches an entry.
        return 0;
    }
    Entry entry{nextId_++,
                object,
                {},
                loop_.now() + std::max(0.0, options.delay),
                std::max(0.0, options.time),
                options.easing,
                std::move(options.onComplete),
                std::move(options.tag)};
    for (auto& [name, value] : targets) {
        // The 0 is a placeholder; runDue reads the real start value when the entry begins.
        entry.properties.push_back({std::move(name), 0, value});
    }
    entries_.push_back(std::move(entry));
    return entries_.back().id;
}

void Transitions::cancel(TransitionId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void Transitions::cancel(const DisplayObject& object) {
    std::erase_if(entries_, [&object](const Entry& e) { return e.object == object; });
}

void Transitions::cancelTag(std::string_view tag) {
    std::erase_if(entries_, [tag](const Entry& e) { return e.tag == tag; });
}

void Transitions::cancelAll() {
    entries_.clear();
}

bool Transitions::isActive(TransitionId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && !e.object.isRemoved(); });
}

template <typename Match> void Transitions::pauseWhere(Match match) {
    const double now = loop_.now();
    for (Entry& e : entries_) {
        // Pausing twice keeps the first pausedAt, so the whole gap is counted on resuming.
        if (match(e) && !e.paused) {
            e.paused = true;
            e.pausedAt = now;
        }
    }
}

template <typename Match> void Transitions::resumeWhere(Match match) {
    const double now = loop_.now();
    for (Entry& e : entries_) {
        if (match(e) && e.paused) {
            e.paused = false;
            // Start 100, paused at 300 and resumed at 900 gives start 700, so 200 ms have elapsed,
            // as at the pause. A delay not yet over is stretched the same way.
            e.start += now - e.pausedAt;
        }
    }
}

void Transitions::pause(TransitionId id) {
    pauseWhere([id](const Entry& e) { return e.id == id; });
}
void Transitions::pause(const DisplayObject& object) {
    pauseWhere([&object](const Entry& e) { return e.object == object; });
}
void Transitions::pauseTag(std::string_view tag) {
    pauseWhere([tag](const Entry& e) { return e.tag == tag; });
}
void Transitions::resume(TransitionId id) {
    resumeWhere([id](const Entry& e) { return e.id == id; });
}
void Transitions::resume(const DisplayObject& object) {
    resumeWhere([&object](const Entry& e) { return e.object == object; });
}
void Transitions::resumeTag(std::string_view tag) {
    resumeWhere([tag](const Entry& e) { return e.tag == tag; });
}

std::optional<double> Transitions::nextDue(double now) const {
    std::optional<double> earliest;
    for (const Entry& e : entries_) {
        if (e.paused || e.object.isRemoved()) {
            continue;
        }
        // Running transitions want a step on every turn after the last one; others are due
        // when they begin and when they end.
        double due = e.start + e.time;
        // After a step at 100, asking again at 100 yields the end time, so the loop does not spin
        // within one turn; asking at 116 yields 116.
        if (!e.begun) {
            due = e.start;
        } else if (lastStep_ < now) {
            due = now;
        }
        if (!earliest || due < *earliest) {
            earliest = due;
        }
    }
    return earliest;
}

void Transitions::apply(Entry& entry, double fraction) {
    const double eased = ease(entry.easing, fraction);
    for (const Property& p : entry.properties) {
        entry.object.setProperty(p.name, p.from + (p.to - p.from) * eased);
    }
}

void Transitions::runDue(double now) {
    lastStep_ = now;
    // Also discards paused entries, which would otherwise linger after their object is gone.
    std::erase_if(entries_, [](const Entry& e) { return e.object.isRemoved(); });
    for (Entry& e : entries_) {
        if (e.paused || now < e.start) {
            continue;
        }
        if (!e.begun) {
            e.begun = true;
            for (Property& p : e.properties) {
                // A property that cannot be read starts at its target, so it holds that value
                // throughout.
                p.from = e.object.property(p.name).value_or(p.to);
            }
        }
        // The test for 0 avoids a division by zero, and the cap keeps a late step from
        // overshooting: 620 ms into a 500 ms transition gives 1, not 1.24.
        const double fraction = e.time <= 0 ? 1 : std::min(1.0, (now - e.start) / e.time);
        apply(e, fraction);
    }
    // Completed ones leave the list before their callbacks run, so a callback may start a new
    // transition on the same object.
    std::vector<Entry> done;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry resumed after this turn's steps would need another step first; here the final
        // value has already been applied at fraction 1.
        if (it->begun && !it->paused && now >= it->start + it->time) {
            done.push_back(std::move(*it));
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    for (Entry& e : done) {
        // An earlier callback may have removed this object. Cancelling from a callback does not
        // reach entries already moved to done.
        if (e.onComplete && !e.object.isRemoved()) {
            e.onComplete();
        }
    }
}

} // namespace engine
