#pragma once

#include <vector>

#include "engine/core/random.hpp"
#include "engine/scene/value.hpp"

namespace engine {

/// A number between two limits, drawn anew for each use. In a template: `[min, max]`, or one number.
struct Range {
    Range(float value = 0) : min(value), max(value) {}
    Range(float min, float max) : min(min), max(max) {}

    float Pick() const { return CosmeticRandom().Range(min, max); }

    float min;
    float max;
};

inline void Read(const Value& value, Range& range) {
    const auto limits = value.As<Vec2>();
    range = {limits.x, limits.y};
}

/// A number or a colour that changes from 0 to 1. In a template: one value, or a list of evenly spaced ones.
template <class T>
struct Ramp {
    Ramp(T value) : stops{value} {}

    T At(float t) const {
        const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - static_cast<float>(index));
    }

    std::vector<T> stops;
};

template <class T>
void Read(const Value& value, Ramp<T>& ramp) {
    ramp.stops = value.IsList() ? value.As<std::vector<T>>() : std::vector{value.As<T>()};
    if (ramp.stops.empty()) value.Fail("expected at least one value");
}

}  // namespace engine
