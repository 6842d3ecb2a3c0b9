/*
 * Tests a position against the view and a collider against the ball layer.
 */
#include "game/enemies/arena.hpp"

#include "engine/physics/collider.hpp"
#include "game/play/game_data.hpp"

namespace game {

bool HasLeftView(const Camera* camera, Vec2 position) {
    constexpr float VIEW_MARGIN = 1.5F;
    if (!camera) return false;
    // Measured from the world's origin: half extents of 4 by 8 give limits of 6 and 12.
    const Vec2 limit = camera->HalfExtents() * VIEW_MARGIN;
    return !Rect{-limit, limit}.Contains(position);
}

bool IsBall(const Collider& collider) {
    return collider.Object().GetLayer() == GameData::BULLET_LAYER();
}

}  // namespace game
