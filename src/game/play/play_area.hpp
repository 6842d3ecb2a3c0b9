#pragma once

#include "engine/render/camera.hpp"

namespace game {

/// Whether a projectile is so far out of sight that it is given up. The area lies around the world's origin and is
/// larger than a portrait view on both axes.
inline bool IsOutOfPlayArea(engine::Vec2 position, const engine::Camera& camera) {
    const float size = camera.orthographicSize;
    return std::abs(position.x) > size || std::abs(position.y) > size / camera.Aspect();
}

}  // namespace game
