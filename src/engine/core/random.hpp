#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.hpp"

namespace engine {

/// A generator whose numbers are the same on every machine, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// From 0 up to, but without, 1.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to, but without, `end`; `min` when that range is empty.
    int Range(int min, int end);
    Vec2 InsideUnitCircle();

    /// One of `items`, which must not be empty.
    template <class Items>
    auto& Pick(Items& items) {
        return items.at(Range(0, static_cast<int>(std::size(items))));
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// For whatever can change how the game goes.
Random& GameRandom();
/// For looks and sounds, so that showing or hiding them never changes the simulation.
Random& CosmeticRandom();

}  // namespace engine
