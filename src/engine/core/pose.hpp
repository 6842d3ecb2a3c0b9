#pragma once

#include "engine/core/math.hpp"

namespace engine {

/// A scale, then a turn, then a move. A negative scale is a mirror. Poses never skew, so a drawing and its collider
/// keep the same shape under any parent.
class Pose {
public:
    Pose() = default;
    Pose(Vec2 position, float angle, Vec2 scale = {1, 1})
        : position(position), scale(scale), axis(angle == 0 ? Vec2(1, 0) : Direction(angle)), angle(angle) {}
    /// The same, for a caller that has the direction of `angle` at hand: `axis` is `Direction(angle)`.
    Pose(Vec2 position, float angle, Vec2 axis, Vec2 scale)
        : position(position), scale(scale), axis(axis), angle(angle) {}

    Vec2 Position() const { return position; }
    float Angle() const { return angle; }
    Vec2 Scale() const { return scale; }
    bool IsMirrored() const { return (scale.x < 0) != (scale.y < 0); }

    Vec2 ApplyToVector(Vec2 local) const { return Rotated(local * scale, axis); }
    Vec2 Apply(Vec2 local) const { return position + ApplyToVector(local); }

    /// The inverse of `Apply`. An axis that is scaled to nothing reads as 0.
    Vec2 Unapply(Vec2 point) const {
        const Vec2 turned = Rotated(point - position, Vec2(axis.x, -axis.y));
        return {scale.x != 0 ? turned.x / scale.x : 0, scale.y != 0 ? turned.y / scale.y : 0};
    }

    /// `child`, which is given relative to this pose, in this pose's own space.
    Pose operator*(const Pose& child) const {
        const float turn = IsMirrored() ? -1 : 1;
        Pose result;
        result.position = Apply(child.position);
        result.scale = scale * child.scale;
        result.axis = Rotated({child.axis.x, turn * child.axis.y}, axis);
        result.angle = angle + turn * child.angle;
        return result;
    }

private:
    Vec2 position{};
    Vec2 scale{1, 1};
    Vec2 axis{1, 0};
    float angle = 0;
};

}  // namespace engine
