/*
 * Answers ray casts, circle casts and overlap tests from the Box2D world. Each query first brings
 * the simulation up to date, then collects the fixtures near its area, filters them by layer and
 * trigger, and tests the exact shapes. Since a collider may have several fixtures, results are
 * merged so that it appears once. Equal distances and overlap lists are ordered by age, which
 * keeps the order independent of how Box2D visits its fixtures.
 */
#include "engine/physics/queries.hpp"

#include "engine/physics/simulation/shapes.hpp"
#include "engine/physics/simulation/simulation.hpp"

namespace engine {
namespace {

constexpr float LONGEST_CAST = 1000;
// A ray that starts this near to a surface starts on it, as one cast from an earlier hit does.
constexpr float RAY_START_RADIUS = 1e-3F;

/// A circle to test the world with.
struct Probe {
    Probe(Vec2 center, float radius) : transform(ToNative(center), b2Rot(0)) {
        // A negative radius shrinks to a point.
        circle.m_radius = std::max(radius, 0.0F);
    }
    PlacedShape Placed() const { return {circle, transform}; }

    b2CircleShape circle;
    b2Transform transform;
};

const b2World& SyncedWorld() {
    Simulation& simulation = Simulation::Current();
    simulation.Sync();
    return simulation.World();
}

bool IsOlder(Collider* a, Collider* b) {
    return SimulatedCollider::Of(*a).IsOlderThan(SimulatedCollider::Of(*b));
}

template <class Visit>
void ForEachCandidate(const b2World& world, const b2AABB& box, QueryFilter filter, Visit visit) {
    ForEachFixtureNear(world, box, [&](b2Fixture& fixture) {
        Collider& collider = OwnerOf<SimulatedCollider>(fixture).Owner();
        if (fixture.IsSensor() && filter.triggers == Triggers::Skip) return;
        if (filter.layers.Contains(collider.Object().GetLayer())) visit(collider, fixture);
    });
}

/// Keeps the nearest hits in order, one for each collider, in a buffer of the caller's.
class NearestHits {
public:
    explicit NearestHits(std::span<CastHit> hits) : hits(hits) {}

    int Count() const { return static_cast<int>(count); }

    void Offer(const CastHit& hit) {
        const auto kept = hits.first(count);
        // A collider already in the buffer competes with its own earlier hit, so its further
        // fixtures take no extra slots.
        auto slot = std::ranges::find(kept, hit.collider, &CastHit::collider);
        if (slot == kept.end() && count < hits.size()) {
            hits[count++] = hit;
        } else if (count > 0) {
            // The hits are sorted, so the last is the farthest and the one to give way. With room
            // for two and distances 3 and 7, a new collider at 5 replaces the 7. An empty buffer
            // never gets here, as `count` stays 0.
            if (slot == kept.end()) --slot;
            if (IsNearer(hit, *slot)) *slot = hit;
        }
        std::ranges::sort(hits.first(count), IsNearer);
    }

private:
    static bool IsNearer(const CastHit& a, const CastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : IsOlder(a.collider, b.collider);
    }

    std::span<CastHit> hits;
    std::size_t count = 0;
};

std::optional<Impact> SweepRay(const PlacedShape& start, Vec2 travel, const b2Fixture& fixture) {
    const Vec2 origin = FromNative(start.transform.p);
    // Comes first because Box2D reports no hit for a ray that starts inside a shape.
    if (start.Overlaps(PlacedShape(fixture))) return Impact{0, origin, -Normalized(travel)};
    b2RayCastOutput output{};
    if (!fixture.RayCast(&output, {ToNative(origin), ToNative(origin + travel), 1}, 0)) return std::nullopt;
    // The fraction counts along `travel`, as the ray is given a maximum fraction of 1.
    return Impact{output.fraction, origin + travel * output.fraction, FromNative(output.normal)};
}

std::optional<Impact> SweepCircle(const PlacedShape& start, Vec2 travel, const b2Fixture& fixture) {
    return Sweep(start, travel, PlacedShape(fixture));
}

int Cast(const Probe& probe, Vec2 direction, float distance, QueryFilter filter, std::span<CastHit> hits,
         decltype(&SweepRay) sweep) {
    // Only the direction's angle matters: (0, 3) with distance 5 travels (0, 5). A distance of
    // 5000 is cut to 1000.
    const Vec2 travel = Normalized(direction) * std::clamp(distance, 0.0F, LONGEST_CAST);
    // Tested before the world is touched; a cast with unusable numbers hits nothing.
    if (!IsSane(FromNative(probe.transform.p)) || !IsSane(probe.circle.m_radius) || !IsSane(travel)) return 0;

    NearestHits nearest(hits);
    const PlacedShape start = probe.Placed();
    ForEachCandidate(SyncedWorld(), start.Bounds(travel), filter, [&](Collider& collider, const b2Fixture& fixture) {
        if (const auto impact = sweep(start, travel, fixture)) {
            // Uses the length of `travel`, not the requested distance, which may have been
            // clamped. A fraction of 0.4 on a travel of 5 gives 2.
            nearest.Offer({&collider, impact->point, impact->normal, impact->fraction * Length(travel)});
        }
    });
    return nearest.Count();
}

void CollectOverlaps(const b2World& world, const PlacedShape& area, QueryFilter filter, std::vector<Collider*>& found) {
    ForEachCandidate(world, area.Bounds(), filter, [&](Collider& collider, const b2Fixture& fixture) {
        // `found` stays sorted by age, so the search shows both whether the collider is known and
        // where it belongs. A known one skips the exact test.
        const auto place = std::ranges::lower_bound(found, &collider, IsOlder);
        const bool known = place != found.end() && *place == &collider;
        if (!known && area.Overlaps(PlacedShape(fixture))) found.insert(place, &collider);
    });
}

}  // namespace

std::optional<CastHit> RayCast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    CastHit hit;
    return RayCast(origin, direction, distance, filter, {&hit, 1}) > 0 ? std::optional(hit) : std::nullopt;
}

int RayCast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter, std::span<CastHit> hits) {
    return Cast({origin, RAY_START_RADIUS}, direction, distance, filter, hits, SweepRay);
}

std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, QueryFilter filter) {
    CastHit hit;
    const int count = Cast({origin, radius}, direction, distance, filter, {&hit, 1}, SweepCircle);
    return count > 0 ? std::optional(hit) : std::nullopt;
}

std::vector<Collider*> OverlapCircle(Vec2 center, float radius, QueryFilter filter) {
    std::vector<Collider*> found;
    if (IsSane(center) && IsSane(radius)) CollectOverlaps(SyncedWorld(), Probe(center, radius).Placed(), filter, found);
    return found;
}

std::vector<Collider*> OverlapCollider(Collider& area, QueryFilter filter) {
    const SimulatedCollider& twin = SimulatedCollider::Of(area);
    const b2World& world = SyncedWorld();
    std::vector<Collider*> found;
    // Asked only after the sync, which may change what the twin has in the world.
    if (!twin.IsPresent()) return found;
    // All fixtures share one list, so a collider that touches several of them is still listed
    // once.
    for (const b2Fixture* fixture : twin.Fixtures()) CollectOverlaps(world, PlacedShape(*fixture), filter, found);
    // The area's own fixtures overlap themselves and may have passed the filter.
    std::erase(found, &area);
    return found;
}

Vec2 Gravity() {
    return Simulation::Current().Settings().gravity;
}

}  // namespace engine
