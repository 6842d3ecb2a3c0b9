#pragma once

#include "engine/physics/rigid_body.hpp"
#include "game/prelude.hpp"

namespace game {

/// What an explosion does to its surroundings: each collider in reach has its object's body pushed away from the
/// centre, and its object's `Explodable` told. Walls give no cover.
struct Blast {
    enum class Push { Even, GrowsWithDistance };

    void Detonate() const;

    Vec2 center{};
    float radius = 0;
    float power = 0;
    Push push = Push::Even;
    LayerMask reaches = LayerMask::All();
    /// Bodies on these layers are not pushed.
    LayerMask unmoved{};
    ForceMode mode = ForceMode::Impulse;
    bool tellsExplodables = true;
};

}  // namespace game
