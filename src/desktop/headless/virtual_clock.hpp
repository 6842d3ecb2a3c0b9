/*
 * Starts at a fixed noon and adds the length of each frame, so the time told depends on the frames
 * run and not on the computer's clock.
 */
#pragma once

#include "platform/clock.hpp"

namespace desktop {

/// A clock that moves only with the game's frames, or when told to.
class VirtualClock final : public platform::Clock {
public:
    static constexpr platform::CalendarTime START =
        std::chrono::sys_days(std::chrono::year(2030) / 6 / 1) + std::chrono::hours(12);

    explicit VirtualClock(std::uint64_t seed) : seed(seed) {}

    platform::CalendarTime Now() const override { return now; }
    std::chrono::seconds LocalOffset() const override { return {}; }
    std::uint64_t RandomSeed() const override { return seed; }
    void OnFrame(double seconds) override { Skip(std::chrono::duration<double>(seconds)); }

    // Rounds to whole nanoseconds: a frame of 1/60 second adds 16,666,667.
    void Skip(std::chrono::duration<double> time) { now += std::chrono::round<std::chrono::nanoseconds>(time); }

private:
    platform::CalendarTime now = START;
    std::uint64_t seed;
};

}  // namespace desktop
