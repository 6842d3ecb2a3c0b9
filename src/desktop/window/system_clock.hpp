#pragma once

#include <ctime>
#include <random>

#include "platform/clock.hpp"

namespace desktop {

/// The machine's own calendar, and a seed that differs in every run.
class SystemClock final : public platform::Clock {
public:
    platform::CalendarTime Now() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds LocalOffset() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return std::chrono::seconds(local.tm_gmtoff);
    }
    std::uint64_t RandomSeed() const override { return seed; }

private:
    std::uint64_t seed = std::random_device()();
};

}  // namespace desktop
