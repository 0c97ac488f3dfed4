#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// Local calendar time, as the device shows it.
struct LocalDateTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4; // 0 Sunday .. 6 Saturday
};

// The app's sense of time. The event loop asks it when timers and transitions fall due.
class Clock {
  public:
    virtual ~Clock() = default;

    // Monotonic milliseconds since launch; may carry a fraction.
    virtual double millisSinceLaunch() const = 0;
    // Calendar time in whole seconds since 1970-01-01 UTC.
    virtual std::int64_t epochSeconds() const = 0;
    virtual LocalDateTime localTime() const = 0;
};

// The device's clocks.
class RealClock final : public Clock {
  public:
    RealClock() : launch_(std::chrono::steady_clock::now()) {}

    double millisSinceLaunch() const override;
    std::int64_t epochSeconds() const override;
    LocalDateTime localTime() const override;

  private:
    std::chrono::steady_clock::time_point launch_;
};

// A clock that moves only when told: tests set the calendar and advance time through the event
// loop, which fires everything that falls due on the way. Local time is UTC plus a set offset,
// so tests do not depend on the machine's time zone.
class VirtualClock final : public Clock {
  public:
    explicit VirtualClock(std::int64_t epochSeconds = 1700000000) : epochAtLaunch_(epochSeconds) {}

    double millisSinceLaunch() const override { return now_; }
    std::int64_t epochSeconds() const override;
    LocalDateTime localTime() const override;

    void setEpochSeconds(std::int64_t seconds);
    void setUtcOffsetMinutes(int minutes) { utcOffsetMinutes_ = minutes; }
    // Moves time forward only; the event loop calls this as it fires what falls due.
    void moveTo(double millis) {
        if (millis > now_) {
            now_ = millis;
        }
    }

  private:
    double now_ = 0;
    std::int64_t epochAtLaunch_;
    int utcOffsetMinutes_ = 0;
};

// Calendar fields of seconds since 1970 (UTC), no time-zone lookup.
LocalDateTime calendarOf(std::int64_t epochSeconds);

} // namespace engine
