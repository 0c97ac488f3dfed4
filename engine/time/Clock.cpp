/*
 * Reads the device's steady clock for elapsed time and its system clock for calendar time, and
 * gives a virtual counterpart whose calendar follows its own millisecond counter. The virtual
 * clock derives calendar time from the launch epoch plus now_, so moving time also moves the date.
 * Its local time goes through calendarOf, which works by arithmetic alone.
 */
#include "engine/time/Clock.h"

#include <cmath>
#include <ctime>

namespace engine {

double RealClock::millisSinceLaunch() const {
    const auto elapsed = std::chrono::steady_clock::now() - launch_;
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

std::int64_t RealClock::epochSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

LocalDateTime RealClock::localTime() const {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     parts.tm_wday};
}

std::int64_t VirtualClock::epochSeconds() const {
    return epochAtLaunch_ + static_cast<std::int64_t>(std::floor(now_ / 1000.0));
}

LocalDateTime VirtualClock::localTime() const {
    return calendarOf(epochSeconds() + static_cast<std::int64_t>(utcOffsetMinutes_) * 60);
}

// Stores the epoch at launch, not the current one, so the calendar keeps counting from the given
// value. With now_ at 2500, setting 1000 stores 998, and epochSeconds() then reads 998 + 2.
void VirtualClock::setEpochSeconds(std::int64_t seconds) {
    epochAtLaunch_ = seconds - static_cast<std::int64_t>(std::floor(now_ / 1000.0));
}

LocalDateTime calendarOf(std::int64_t epochSeconds) {
    // Civil-from-days (proleptic Gregorian), exact for any date.
    std::int64_t days = epochSeconds / 86400;
    std::int64_t rest = epochSeconds % 86400;
    // Division truncates toward zero, so a moment before 1970 borrows a day: -1 gives days 0 and
    // rest -1, which become -1 and 86399, or 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    const std::int64_t weekday = ((days % 7) + 11) % 7; // 1970-01-01 was a Thursday
    // Counts from 0000-03-01, which puts the leap day last in its year. Day 0 gives era 4,
    // yearOfEra 369 and dayOfYear 306, hence 1970-01-01.
    const std::int64_t shifted = days + 719468;
    const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const std::int64_t dayOfEra = shifted - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const std::int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year),        static_cast<int>(month),          static_cast<int>(day),
            static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60),
            static_cast<int>(weekday)};
}

} // namespace engine
