/*
 * Records which colliders touch during a step and tells their components afterwards. Solid
 * contacts are noted while Box2D solves; trigger visits are searched for once the step is over,
 * first by overlap and then by sweeping fast bodies along their ways. Both end up as touches held
 * by the younger collider, whose `current` and `announced` flags decide between a beginning, a
 * continuation and an end. Deliver has to come last, because it clears `current` for the next step
 * and runs game code, which may change the touches.
 */
#include "engine/physics/simulation/touch_tracker.hpp"

#include "engine/physics/simulation/shapes.hpp"
#include "engine/physics/simulation/simulated_body.hpp"

namespace engine {
namespace {

// A body that travels less in a step cannot skip over anything.
constexpr float SWEPT_TRAVEL = 0.1F;
// Sorts visits found by overlap behind those whose moment a sweep has found.
constexpr float END_OF_STEP = std::numeric_limits<float>::max();

// Exactly one of the two has to be a sensor, so triggers do not visit each other, and at least one
// body has to be able to move.
bool CanVisit(const b2Fixture& a, const b2Fixture& b) {
    return a.IsSensor() != b.IsSensor() && a.GetBody() != b.GetBody() &&
           (a.GetBody()->GetType() != b2_staticBody || b.GetBody()->GetType() != b2_staticBody);
}

// The first find in a step replaces the time left from an earlier one; further finds keep the
// earliest. A visit noted at 1.5 and then at 0.25 stays at 0.25.
void NoteVisit(Touch& touch, float time) {
    touch.time = std::exchange(touch.current, true) ? std::min(touch.time, time) : time;
}

// More than two points mean that the way was bent, so its ends may lie close together after a long
// trip; such a body counts as fast whatever the distance.
bool WasFast(const SimulatedBody* body) {
    if (!body) return false;
    const std::vector<Vec2>& way = body->Way();
    return way.size() > 2 || (way.size() == 2 && Distance(way[0], way[1]) > SWEPT_TRAVEL);
}

// The count is taken beforehand, so components that a hook adds are not called for this event.
template <class Argument>
void Call(const SceneObject& object, void (Component::*hook)(Argument&), Argument& argument) {
    // By index, because a hook may add components.
    for (std::size_t i = 0, count = object.Components().size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        Component& component = *object.Components()[i];
        if constexpr (std::is_same_v<Argument, const Contact>) {
            if (!component.HearsContacts()) continue;
        }
        if (component.IsRunning()) component.Guard([&] { (component.*hook)(argument); });
    }
}

template <class Argument>
void CallSide(const SimulatedCollider& side, void (Component::*hook)(Argument&), Argument& argument) {
    const SceneObject& object = side.Owner().Object();
    const SceneObject* bodyObject = side.Body() ? &side.Body()->Object() : nullptr;
    // A collider that is out of the world no longer knows its body.
    if (side.Fixtures().empty() && side.Owner().Body()) bodyObject = &side.Owner().Body()->Object();
    Call(object, hook, argument);
    // When the collider sits on the body's own object, a second call would tell the same
    // components twice.
    if (bodyObject && bodyObject != &object) Call(*bodyObject, hook, argument);
}

}  // namespace

Touch* TouchTracker::FindTouch(SimulatedCollider& keeper, const SimulatedCollider& other, bool withTrigger) {
    for (Touch& touch : keeper.touches) {
        if (touch.other == &other && touch.withTrigger == withTrigger) return &touch;
    }
    return nullptr;
}

// Swaps the sides until the younger one is the keeper: serials 3 and 7 give a record in 7 that
// points at 3, whichever way they are passed. The reference points into the keeper's vector, so
// adding another touch there may invalidate it.
Touch& TouchTracker::TouchBetween(SimulatedCollider& a, SimulatedCollider& b, bool withTrigger) {
    if (a.IsOlderThan(b)) return TouchBetween(b, a, withTrigger);
    if (Touch* known = FindTouch(a, b, withTrigger)) return *known;
    if (!std::exchange(a.keepsTouches, true)) keepers.push_back(&a);
    return a.touches.emplace_back(Touch{&b, withTrigger});
}

void TouchTracker::FindOverlaps(const b2World& world, SimulatedCollider& trigger, const b2Fixture& fixture) {
    // Box2D's boxes are grown to spare it work while bodies move; two shapes whose own boxes lie apart cannot overlap,
    // and they are far cheaper to compare than the shapes. The margin keeps shapes that merely touch.
    constexpr float MARGIN = 1e-3F;
    const PlacedShape area(fixture);
    const b2AABB box = area.Bounds();
    ForEachFixtureNear(world, box, [&](b2Fixture& other) {
        if (!CanVisit(fixture, other)) return;
        const PlacedShape visitor(other);
        b2AABB reach = visitor.Bounds();
        reach.lowerBound -= b2Vec2(MARGIN, MARGIN);
        reach.upperBound += b2Vec2(MARGIN, MARGIN);
        if (!b2TestOverlap(box, reach) || !area.Overlaps(visitor)) return;
        // Several fixtures of one pair share a single touch, so a compound shape enters once.
        NoteVisit(TouchBetween(trigger, OwnerOf<SimulatedCollider>(other), true), END_OF_STEP);
    });
}

void TouchTracker::FindCrossings(const b2World& world, SimulatedCollider& collider, const b2Fixture& fixture) {
    const std::vector<Vec2>& way = collider.Body()->Way();
    PlacedShape mover(fixture);
    for (std::size_t leg = 0; leg + 1 < way.size(); ++leg) {
        // Only the position is put back to the start of the leg; the rotation stays as the fixture
        // has it.
        mover.transform.p = ToNative(way[leg]);
        const Vec2 travel = way[leg + 1] - way[leg];
        ForEachFixtureNear(world, mover.Bounds(travel), [&](b2Fixture& other) {
            if (!CanVisit(fixture, other)) return;
            const auto impact = Sweep(mover, travel, PlacedShape(other));
            if (!impact) return;
            Touch& touch = TouchBetween(collider, OwnerOf<SimulatedCollider>(other), true);
            // A visitor on its way out starts inside as well.
            if (!touch.announced) NoteVisit(touch, static_cast<float>(leg) + impact->fraction);
        });
    }
}

void TouchTracker::NoteContact(b2Contact& contact) {
    b2Fixture& fixtureA = *contact.GetFixtureA();
    b2Fixture& fixtureB = *contact.GetFixtureB();
    // Most of what lies about in a level touches without anyone to hear it.
    const bool heard = Needs(fixtureA, NEEDS_HEARING) || Needs(fixtureB, NEEDS_HEARING);
    if (!heard && !HasTriggers()) return;
    auto& a = OwnerOf<SimulatedCollider>(fixtureA);
    auto& b = OwnerOf<SimulatedCollider>(fixtureB);
    if (HasTriggers()) {
        // Done even when nobody hears the contact, because the sweeps need the bend in the way to
        // find triggers crossed before or after a bounce.
        if (a.Body()) a.Body()->MarkWaypoint();
        if (b.Body()) b.Body()->MarkWaypoint();
    }
    if (!heard) return;

    Touch& touch = TouchBetween(a, b, false);
    // The first contact of the pair in a step supplies the point, normal and velocity; later ones
    // leave them alone.
    if (std::exchange(touch.current, true)) return;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal points at B.
    const float side = touch.other == &a ? 1 : -1;
    touch.point = FromNative(manifold.points[0]);
    touch.normal = side * FromNative(manifold.normal);
    // Velocity of the other side as the keeper sees it: if B keeps the touch and rests while A
    // moves right at 3, this is 3 to the right. The normal likewise points at the keeper.
    touch.relativeVelocity = side * FromNative(contact.GetFixtureA()->GetBody()->GetLinearVelocity() -
                                               contact.GetFixtureB()->GetBody()->GetLinearVelocity());
}

void TouchTracker::FindTriggerVisits(const b2World& world) {
    if (!HasTriggers()) return;
    bool anyTrigger = false;
    for (SimulatedCollider* collider : colliders) {
        if (!collider->IsTrigger() || collider->Fixtures().empty() || !collider->IsPresent()) continue;
        anyTrigger = true;
        for (const b2Fixture* fixture : collider->Fixtures()) FindOverlaps(world, *collider, *fixture);
    }
    if (!anyTrigger) return;
    for (SimulatedCollider* collider : colliders) {
        // This also rules out colliders without a body, which FindCrossings could not handle.
        if (!WasFast(collider->Body())) continue;
        for (const b2Fixture* fixture : collider->Fixtures()) FindCrossings(world, *collider, *fixture);
    }
}

// Copies what is to be told into lists before any hook runs, since hooks may add or remove
// touches.
void TouchTracker::Deliver() {
    for (auto* list : {&entries, &contacts, &endings}) list->clear();
    // In the order of the colliders, as they are made.
    std::ranges::sort(keepers,
                      [](const SimulatedCollider* a, const SimulatedCollider* b) { return a->IsOlderThan(*b); });
    for (SimulatedCollider* keeper : keepers) {
        std::erase_if(keeper->touches, [&](Touch& touch) {
            if (!touch.current) {
                // A touch that was never announced vanishes silently, so no component hears an end
                // without a beginning.
                if (touch.announced) endings.push_back({keeper, touch});
                return true;
            }
            if (!touch.withTrigger) contacts.push_back({keeper, touch});
            if (touch.withTrigger && !touch.announced) entries.push_back({keeper, touch});
            // Cleared after the copies are made: they still say current, which Tell reads as a
            // beginning or a continuation.
            touch.current = false;
            return false;
        });
    }
    std::erase_if(keepers, [](SimulatedCollider* keeper) {
        if (!keeper->touches.empty()) return false;
        keeper->keepsTouches = false;
        return true;
    });
    // Being stable, it leaves visits with equal times in the order of their keepers.
    std::ranges::stable_sort(entries, {}, [](const Notice& notice) { return notice.touch.time; });

    // Entries come first: a ball that crosses the goal line and hits the net in one step has scored by then.
    for (const auto* list : {&entries, &contacts}) {
        for (const Notice& notice : *list) {
            // An earlier hook may have taken either side out of play.
            if (!notice.keeper->IsPresent() || !notice.touch.other->IsPresent()) continue;
            if (!notice.touch.announced) {
                // Looked up afresh, because earlier hooks may have moved or dropped the record.
                // The notice keeps its old flag, so Tell reports a beginning now and a
                // continuation in the next step.
                TouchBetween(*notice.keeper, *notice.touch.other, notice.touch.withTrigger).announced = true;
            }
            Tell(notice);
        }
    }
    // Presence is not checked here: whoever heard the beginning is owed the end, even if a side
    // has left the world.
    for (const Notice& notice : endings) Tell(notice);
}

void TouchTracker::Tell(const Notice& notice) {
    const auto& [keeper, touch] = notice;
    Collider& own = keeper->Owner();
    Collider& other = touch.other->Owner();
    if (touch.withTrigger) {
        const auto hook = touch.current ? &Component::OnTriggerEnter : &Component::OnTriggerExit;
        CallSide(*keeper, hook, other);
        CallSide(*touch.other, hook, own);
        return;
    }
    const auto hook = !touch.current    ? &Component::OnContactEnd
                      : touch.announced ? &Component::OnContactStay
                                        : &Component::OnContactBegin;
    const Contact forKeeper{own, other, touch.point, touch.normal, touch.relativeVelocity};
    const Contact forOther{other, own, touch.point, -touch.normal, -touch.relativeVelocity};
    CallSide(*keeper, hook, forKeeper);
    CallSide(*touch.other, hook, forOther);
}

// Removes the touches on both sides of the collider, whether it keeps them or is the other, and
// returns those with an end to tell. Emptied keepers stay listed until Deliver drops them.
std::vector<TouchTracker::Notice> TouchTracker::Extract(SimulatedCollider& collider) {
    std::vector<Notice> extracted;
    for (SimulatedCollider* keeper : keepers) {
        std::erase_if(keeper->touches, [&](const Touch& touch) {
            const bool involved = keeper == &collider || touch.other == &collider;
            if (involved && touch.announced) extracted.push_back({keeper, touch});
            return involved;
        });
    }
    return extracted;
}

void TouchTracker::End(SimulatedCollider& collider) {
    // The records are gone before the first hook runs, so a hook that ends the same collider again
    // does not repeat the notices.
    for (const Notice& notice : Extract(collider)) Tell(notice);
}

// Drops the touches without telling anyone, and leaves no pointer to the collider among the
// keepers.
void TouchTracker::Forget(SimulatedCollider& collider) {
    Extract(collider);
    std::erase(keepers, &collider);
}

}  // namespace engine
