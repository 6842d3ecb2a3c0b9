#pragma once

#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

/// A smooth closed curve of cubic Bezier pieces through the given anchors, measured along its length.
class BezierPath {
public:
    BezierPath() = default;
    explicit BezierPath(std::span<const Vec2> anchors);

    float Length() const { return samples.empty() ? 0 : samples.back().distance; }
    /// The point that far along from the first anchor, round and round. The origin for a path without anchors.
    Vec2 PointAtDistance(float distance) const;

private:
    struct Sample {
        Vec2 point;
        float distance;
    };

    std::vector<Sample> samples;
};

}  // namespace engine
