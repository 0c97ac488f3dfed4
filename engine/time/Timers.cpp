/*
 * Keeps timers in one unsorted list and scans it for the earliest, both to tell the loop what is
 * due and to fire it. A timer enters through performWithDelay and leaves by cancellation, by its
 * last firing or when runDue finds its owner gone. A paused timer stays in the list but is passed
 * over by both scans.
 */
#include "engine/time/Timers.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kMinimumPeriod = 1;
}

Timers::Timers(EventLoop& loop) : loop_(loop) {
    loop_.addSource(*this);
}

TimerId Timers::performWithDelay(double delayMs, Callback callback, TimerOptions options) {
    const double delay = std::max(0.0, delayMs);
    const int iterations = options.iterations > 0 ? options.iterations : kForever;
    // A one-shot timer may have period 0. A repeating one may not, because runDue loops until
    // nothing is due and a period of 0 would leave it due at the same moment forever.
    const double period = iterations == 1 ? delay : std::max(kMinimumPeriod, delay);
    Entry entry;
    entry.id = nextId_++;
    entry.period = period;
    entry.due = loop_.now() + period;
    entry.iterations = iterations;
    entry.owner = std::move(options.owner);
    entry.tag = std::move(options.tag);
    entry.callback = std::move(callback);
    entries_.push_back(std::move(entry));
    return entries_.back().id;
}

Timers::Entry* Timers::find(TimerId id) {
    auto found = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    return found == entries_.end() ? nullptr : &*found;
}

const Timers::Entry* Timers::find(TimerId id) const {
    auto found = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    return found == entries_.end() ? nullptr : &*found;
}

void Timers::cancel(TimerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void Timers::pause(TimerId id) {
    // A second pause is ignored; it would recompute the remaining wait from a due time that has
    // gone stale.
    if (Entry* e = find(id); e != nullptr && !e->paused) {
        e->paused = true;
        // Saves the wait that is left: due at 500 and paused at 420 keeps 80, so resuming at 1000
        // makes it due at 1080. An overdue timer keeps 0.
        e->remainingWhenPaused = std::max(0.0, e->due - loop_.now());
    }
}

void Timers::resume(TimerId id) {
    if (Entry* e = find(id); e != nullptr && e->paused) {
        e->paused = false;
        e->due = loop_.now() + e->remainingWhenPaused;
    }
}

void Timers::cancelTag(std::string_view tag) {
    std::erase_if(entries_, [tag](const Entry& e) { return e.tag == tag; });
}

void Timers::pauseTag(std::string_view tag) {
    for (const Entry& e : entries_) {
        if (e.tag == tag) {
            pause(e.id);
        }
    }
}

void Timers::resumeTag(std::string_view tag) {
    for (const Entry& e : entries_) {
        if (e.tag == tag) {
            resume(e.id);
        }
    }
}

void Timers::cancelAll() {
    entries_.clear();
}

bool Timers::isActive(TimerId id) const {
    const Entry* e = find(id);
    // A paused timer still counts as active. A dead owner ends it here even before its entry is
    // dropped.
    return e != nullptr && e->owner.alive();
}

void Timers::dropOrphans() {
    std::erase_if(entries_, [](const Entry& e) { return !e.owner.alive(); });
}

std::optional<double> Timers::nextDue(double) const {
    std::optional<double> earliest;
    for (const Entry& e : entries_) {
        if (!e.paused && e.owner.alive() && (!earliest || e.due < *earliest)) {
            earliest = e.due;
        }
    }
    return earliest;
}

void Timers::runDue(double now) {
    dropOrphans();
    // One firing at a time, earliest first; a callback may start, cancel or pause timers.
    for (;;) {
        // Searched again after each callback, since a pointer into entries_ may not survive a
        // change to the list.
        Entry* next = nullptr;
        for (Entry& e : entries_) {
            if (!e.paused && e.due <= now && e.owner.alive() &&
                (next == nullptr || e.due < next->due || (e.due == next->due && e.id < next->id))) {
                next = &e;
            }
        }
        if (next == nullptr) {
            return;
        }
        next->count += 1;
        const TimerEvent event{next->id, next->count};
        const bool finished = next->iterations != kForever && next->count >= next->iterations;
        // The callback runs from a copy, since it may change the list.
        Callback callback = next->callback;
        if (finished) {
            // Removed before the callback, so a timer is already inactive during its last firing.
            // This invalidates next, which is why the event and callback were taken out first.
            cancel(event.timer);
        } else {
            // Steps from the due time, not from now, so late firings are caught up without drift:
            // period 10, due at 10 and run at 35 fires three times and is next due at 40.
            next->due += next->period;
        }
        callback(event);
    }
}

} // namespace engine
