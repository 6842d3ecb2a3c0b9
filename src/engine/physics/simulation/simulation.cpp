#include "engine/physics/simulation/simulation.hpp"

namespace engine {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
/// How many bodies ahead the walk after the step asks the caches for the next ones.
constexpr std::size_t PREFETCH_DISTANCE = 6;

}  // namespace

const PhysicsSettings& Simulation::Settings() {
    if (!settings) settings = LoadAsset<PhysicsSettings>("Settings/Physics");
    return *settings;
}

b2World& Simulation::World() {
    if (!world) {
        world = std::make_unique<b2World>(ToNative(Settings().gravity));
        // Levels are small, and a sleeping crate would not notice that the block under it has moved away.
        world->SetAllowSleeping(false);
        world->SetContactListener(this);
        world->SetDestructionListener(this);
    }
    return *world;
}

b2Body& Simulation::Ground() {
    const b2BodyDef definition;
    if (!ground) ground = World().CreateBody(&definition);
    return *ground;
}

void Simulation::Sync() {
    for (SimulatedCollider* follower : followers) follower->Follow();
    // Most steps of a busy level come after nothing but the last one has moved what the world holds.
    if (IsInStep()) return;
    followers.clear();
    // By index, because a twin may bring others into being.
    // NOLINTBEGIN(modernize-loop-convert)
    for (std::size_t i = 0; i < bodies.size(); ++i) bodies[i]->Sync();
    for (std::size_t i = 0; i < colliders.size(); ++i) colliders[i]->Sync();
    // NOLINTEND(modernize-loop-convert)
    for (SimulatedBody* body : bodies) body->SyncMass();
    inStepAt = SceneObject::WatchedChanges();
    hingesSettled = false;
}

void Simulation::OnSceneUnloaded() {
    // A used world hands out its proxies in another order, and so solves contacts in another order.
    for (SimulatedHinge* hinge : hinges) hinge->Withdraw();
    for (SimulatedCollider* collider : colliders) collider->Withdraw();
    for (SimulatedBody* body : bodies) body->Withdraw();
    ground = nullptr;
    world.reset();
    inStepAt.reset();
    hingesSettled = false;
    orderIsStale = true;
    breakable.clear();
}

void Simulation::StepPhysics() {
    Sync();
    if (!world) return;
    if (std::exchange(orderIsStale, false)) PutBodiesInOrder();
    if (!hingesSettled) BeginHinges();
    // Only the sweeps through triggers follow the bodies' ways.
    const bool followWays = touches.HasTriggers();
    for (SimulatedBody* body : stepOrder) body->BeginStep(followWays);
    ricochets.BeginStep();

    world->Step(Time::PHYSICS_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);

    // What the bodies write to their objects keeps them in step, unless something had moved since the sync.
    const bool wasInStep = IsInStep();
    bool caughtUp = true;
    for (std::size_t i = 0; i < stepOrder.size(); ++i) {
        // Box2D's step has pushed the bodies' twins, objects and Box2D bodies out of the caches: ask for them some
        // bodies ahead, the twin first and, once it has come, what it points to.
        if (i + 2 * PREFETCH_DISTANCE < stepOrder.size()) __builtin_prefetch(stepOrder[i + 2 * PREFETCH_DISTANCE]);
        if (i + PREFETCH_DISTANCE < stepOrder.size()) stepOrder[i + PREFETCH_DISTANCE]->PrefetchForEndStep();
        caughtUp = stepOrder[i]->EndStep(followWays) && caughtUp;
    }
    if (wasInStep && caughtUp) inStepAt = SceneObject::WatchedChanges();
    for (SimulatedHinge* hinge : breakable) hinge->EndStep();
    touches.FindTriggerVisits(*world);
    touches.Deliver();
}

void Simulation::PutBodiesInOrder() {
    // Moving an object moves those below it, so parents have to be put in place first.
    if (!std::ranges::is_sorted(bodies, {}, &SimulatedBody::Depth)) {
        std::ranges::stable_sort(bodies, {}, &SimulatedBody::Depth);
    }
    // The steps walk each family of bodies together, as their objects and Box2D bodies lie in memory, and parents
    // still come first: a family is a body and those below it, and each family follows its topmost body.
    std::unordered_map<const SceneObject*, std::size_t> places;
    for (std::size_t i = 0; i < bodies.size(); ++i) places.emplace(&bodies[i]->Object(), i);
    std::vector<std::pair<std::size_t, std::size_t>> keys(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        std::size_t family = i;
        for (const SceneObject* above = bodies[i]->Object().Parent(); above; above = above->Parent()) {
            if (const auto found = places.find(above); found != places.end()) family = found->second;
        }
        keys[i] = {family, i};
    }
    std::ranges::sort(keys);
    stepOrder.clear();
    for (const auto& [family, i] : keys) stepOrder.push_back(bodies[i]);
}

void Simulation::BeginHinges() {
    breakable.clear();
    hingesSettled = true;
    for (SimulatedHinge* hinge : hinges) {
        hinge->BeginStep();
        if (hinge->IsWaiting()) hingesSettled = false;
        if (hinge->CanBreak()) breakable.push_back(hinge);
    }
}

void Simulation::EndFrame() {
    const float fraction = Clamp01(Time::StepFraction());
    const bool inStep = IsInStep();
    for (SimulatedBody* body : bodies) body->Interpolate(fraction, inStep);
}

void Simulation::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Most contacts are between things that neither ricochet nor are heard; while there are triggers, their sweeps
    // still follow the bodies of every contact.
    if (!Needs(*contact->GetFixtureA(), NEEDS_MASK) && !Needs(*contact->GetFixtureB(), NEEDS_MASK) &&
        !touches.HasTriggers()) {
        return;
    }
    ricochets.BeforeSolving(*contact);
    if (contact->IsEnabled()) touches.NoteContact(*contact);
}

void Simulation::PostSolve(b2Contact* contact, const b2ContactImpulse*) {
    ricochets.AfterSolving(*contact);
    // Two bodies that the solver has just kept apart cannot pass through each other before the step ends. Without this,
    // the continuous pass would look at every resting pair again after each impact, and a full level would cost far
    // more than its objects. Continuous bodies keep the pass, and the next step enables the contact again.
    if (!contact->GetFixtureA()->GetBody()->IsBullet() && !contact->GetFixtureB()->GetBody()->IsBullet()) {
        contact->SetEnabled(false);
    }
}

}  // namespace engine
