#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// The nearest `int`, for sums that must stop at the limits: `Saturated(std::int64_t{money} + prize)`.
constexpr int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace game
