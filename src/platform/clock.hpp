#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

using CalendarTime = std::chrono::system_clock::time_point;

/// The calendar and the source of chance: all that makes one run differ from the next.
class Clock {
public:
    virtual ~Clock() = default;

    virtual CalendarTime Now() const = 0;
    /// What to add to `Now()` to get the time on the player's wall.
    virtual std::chrono::seconds LocalOffset() const = 0;
    virtual std::uint64_t RandomSeed() const = 0;
    /// Told the real length of every frame, so that a virtual clock can keep pace.
    virtual void OnFrame(double /*seconds*/) {}
};

}  // namespace platform
