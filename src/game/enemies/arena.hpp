#pragma once

#include "engine/render/camera.hpp"
#include "game/prelude.hpp"

namespace game {

/// Whether a character or a ragdoll there is too far outside the view to count. Without a camera nothing is.
bool HasLeftView(const Camera* camera, Vec2 position);

bool IsBall(const Collider& collider);

}  // namespace game
