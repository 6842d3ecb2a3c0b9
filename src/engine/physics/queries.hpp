#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.hpp"

// Queries see every collider where it is now, also one that was made or moved earlier in this frame.
namespace engine {

enum class Triggers { Include, Skip };

/// Which colliders a query sees. A `LayerMask` will do for one.
struct QueryFilter {
    QueryFilter(LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include)
        : layers(layers), triggers(triggers) {}

    LayerMask layers;
    Triggers triggers;
};

/// Where a cast met a collider. One that starts in or on a collider meets it at distance 0, with the normal against
/// its direction.
struct CastHit {
    Collider* collider = nullptr;
    /// On the collider's surface.
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;
};

/// The nearest hit. `direction` may have any length.
std::optional<CastHit> RayCast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter = {});
/// Fills `hits` with the nearest hits in order, one for each collider, and returns their number.
int RayCast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter, std::span<CastHit> hits);
/// The first collider that a circle meets on its way.
std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, QueryFilter filter = {});

/// Every collider that reaches into the circle, oldest first.
std::vector<Collider*> OverlapCircle(Vec2 center, float radius, QueryFilter filter = {});
/// Every other collider that reaches into `area`, oldest first.
std::vector<Collider*> OverlapCollider(Collider& area, QueryFilter filter = {});

Vec2 Gravity();

}  // namespace engine
