/*
 * Computes easing curves from one "in" function per family. `Eased` settles both ends itself, then
 * picks the family and derives the "out" and "in-out" forms by mirroring.
 */
#include "engine/core/ease.hpp"

#include <array>

#include "engine/core/math.hpp"

namespace engine {
namespace {

float Back(float t) {
    constexpr float OVERSHOOT = 1.70158F;
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

float Bounce(float t) {
    // Time runs backwards here: x is 0 at t = 1. Neighbouring arcs meet at height 0, as at x = 1,
    // where 0.25 + 0.75 gives 1 - 1.
    const float x = (1 - t) * 2.75F;
    const auto arc = [x](float center, float floor) { return 1 - ((x - center) * (x - center) + floor); };
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5F, 0.75F);
    return x < 2.5F ? arc(2.25F, 0.9375F) : arc(2.625F, 0.984375F);
}

// The "in" form of each family, in the order of `Ease`. The other two forms are its mirror images.
constexpr std::array<float (*)(float), 8> FAMILIES{
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    Back,
    Bounce,
};

}  // namespace

float Eased(Ease ease, float t) {
    // The ends need this: the exponential curve is still 1/1024 at t = 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);

    // InOutCubic is 6, so index 5: family 1, form 2.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const auto in = FAMILIES.at(index / 3);
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
