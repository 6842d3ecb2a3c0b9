/*
 * Samples a closed curve once, storing with each point the distance travelled so far, and then
 * answers queries by searching these samples and interpolating.
 */
#include "engine/core/bezier_path.hpp"

namespace engine {

namespace {

constexpr int SAMPLES_PER_PIECE = 32;
/// A handle's length as a share of the way between its anchor's neighbours. Four anchors in a diamond give an ellipse.
constexpr float HANDLE_SHARE = 0.276F;

Vec2 Quadratic(Vec2 a, Vec2 b, Vec2 c, float t) {
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

Vec2 Cubic(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return Lerp(Quadratic(a, b, c, t), Quadratic(b, c, d, t), t);
}

}  // namespace

BezierPath::BezierPath(std::span<const Vec2> anchors) {
    if (anchors.empty()) return;
    const std::size_t count = anchors.size();
    const auto anchor = [&](std::size_t i) { return anchors[i % count]; };
    // Adding count - 1 steps back without going below zero. In the diamond (1,0), (0,1), (-1,0),
    // (0,-1) the handle at (0,1) is (-2,0) * 0.276 = (-0.552,0).
    const auto handle = [&](std::size_t i) { return (anchor(i + 1) - anchor(i + count - 1)) * HANDLE_SHARE; };

    samples.push_back({anchors.front(), 0});
    for (std::size_t i = 0; i < count; ++i) {
        for (int step = 1; step <= SAMPLES_PER_PIECE; ++step) {
            const Vec2 point = Cubic(anchor(i), anchor(i) + handle(i), anchor(i + 1) - handle(i + 1), anchor(i + 1),
                                     static_cast<float>(step) / SAMPLES_PER_PIECE);
            // Length() is still the previous sample's distance here, so straight steps add up.
            samples.push_back({point, Length() + Distance(samples.back().point, point)});
        }
    }
}

Vec2 BezierPath::PointAtDistance(float distance) const {
    // Also covers a single anchor or coinciding ones, where dividing by the length would fail.
    if (Length() == 0) return samples.empty() ? Vec2() : samples.front().point;
    // Wraps both ways: with length 10, 23 becomes 3 and -3 becomes 7.
    distance -= std::floor(distance / Length()) * Length();
    // Leaving out both end samples guarantees a sample on either side, even if rounding puts the
    // distance at the full length.
    const auto to = std::ranges::upper_bound(samples.begin() + 1, samples.end() - 1, distance, {}, &Sample::distance);
    const auto from = std::prev(to);
    return Lerp(from->point, to->point, Progress(distance - from->distance, to->distance - from->distance));
}

}  // namespace engine
