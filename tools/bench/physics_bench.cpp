// The reference load: a closed room with 10 ragdolls of 10 hinged bones and 3 balls, nothing asleep. It is built once
// from templates and once directly in Box2D.

#include <ctime>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "bench_engine.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/template.hpp"

namespace bench {
namespace {

using engine::Vec2;

// `size` is the full width and height; `center` is relative to the room for a wall and to the body
// for a bone.
struct Box {
    Vec2 center;
    Vec2 size;
};

/// A bone hangs from its parent by a hinge at its own origin, and its box lies `reach` from there.
struct Bone {
    // Index into BONES, or -1 for the root. A parent must stand before its children, because
    // AddRagdoll looks it up among the bodies already made.
    int parent;
    Vec2 offset;
    Vec2 reach;
    Vec2 size;
};

// The inner faces lie at x = ±8 and y = ±13.5, and the walls overlap at the corners, so the room
// has no gap.
const std::array<Box, 4> WALLS{{{{0, -14}, {18, 1}}, {{0, 14}, {18, 1}}, {{-8.5, 0}, {1, 28}}, {{8.5, 0}, {1, 28}}}};
const std::array<Bone, 10> BONES{{
    {-1, {0, 0}, {0, 0.5}, {0.7, 1}},
    {0, {0, 1}, {0, 0.4}, {0.7, 0.7}},
    {0, {-0.5, 0.9}, {0, -0.25}, {0.2, 0.5}},
    {2, {0, -0.5}, {0, -0.25}, {0.2, 0.5}},
    {0, {0.5, 0.9}, {0, -0.25}, {0.2, 0.5}},
    {4, {0, -0.5}, {0, -0.25}, {0.2, 0.5}},
    {0, {-0.2, 0}, {0, -0.3}, {0.3, 0.6}},
    {6, {0, -0.6}, {0, -0.3}, {0.3, 0.6}},
    {0, {0.2, 0}, {0, -0.3}, {0.3, 0.6}},
    {8, {0, -0.6}, {0, -0.3}, {0.3, 0.6}},
}};
constexpr int RAGDOLLS = 10;
constexpr int BALLS = 3;
constexpr float BONE_MASS = 25;
constexpr float BONE_LIMIT = 35;
constexpr float BALL_RADIUS = 0.35F;
constexpr float STEP = engine::Time::PHYSICS_STEP;
/// Ten seconds: the ragdolls fall, pile up and are shot at.
constexpr int STEPS = 500;

// A room is 18 wide with its walls, so a spacing of 20 leaves 2 between neighbours and their
// contents do not meet.
Vec2 RoomAt(int room) {
    return {static_cast<float>(room) * 20, 0};
}
// Two rows of five, 3 apart: ragdoll 7 has column 2 and stands at (0, -7).
Vec2 RagdollAt(int i) {
    return {static_cast<float>(i % 5) * 3 - 6, i < 5 ? -11 : -7};
}
Vec2 BallAt(int i) {
    return {static_cast<float>(i) * 4 - 4, 8};
}
// The three balls get the angles -50, -83 and -116, so they set off in different directions.
Vec2 BallVelocity(int i) {
    return engine::Direction(-50 - static_cast<float>(i) * 33) * 35.0F;
}

std::string Text(Vec2 v) {
    return fmt::format("[{}, {}]", v.x, v.y);
}

// Writes the bone with its children nested inside it, so index 0 yields the whole ragdoll. The
// recursion ends because each child has a higher index than its parent.
std::string BoneTemplate(int index) {
    const Bone& bone = BONES.at(index);
    std::string yaml = fmt::format("{{at: {}, RigidBody: {{mass: {}}}, BoxCollider: {{offset: {}, size: {}}}, ",
                                   Text(bone.offset), BONE_MASS, Text(bone.reach), Text(bone.size));
    // The root has nothing to hang from and gets no hinge. For the others `..` names the enclosing
    // bone, and {0} is used twice to give [-35, 35].
    if (bone.parent >= 0) yaml += fmt::format("HingeJoint: {{connectedBody: .., limits: [-{0}, {0}]}}, ", BONE_LIMIT);
    yaml += "children: [";
    for (int child = 0; child < std::ssize(BONES); ++child) {
        // The comma left after the last child is allowed in a YAML flow sequence.
        if (BONES.at(child).parent == index) yaml += BoneTemplate(child) + ", ";
    }
    return yaml + "]}";
}

// Walls get a collider but no RigidBody. The ragdolls are pulled in by name, so the Ragdoll
// template must be provided as well.
std::string RoomTemplate() {
    std::string yaml = "children:\n";
    for (const Box& wall : WALLS) {
        yaml += fmt::format("- {{at: {}, BoxCollider: {{size: {}}}}}\n", Text(wall.center), Text(wall.size));
    }
    for (int i = 0; i < RAGDOLLS; ++i) yaml += fmt::format("- {{from: Ragdoll, at: {}}}\n", Text(RagdollAt(i)));
    for (int i = 0; i < BALLS; ++i) {
        yaml += fmt::format(
            "- {{at: {}, RigidBody: {{gravityScale: 0, continuous: true, velocity: {}}}, "
            "CircleCollider: {{radius: {}, material: PhysicsMaterials/Ricochet}}}}\n",
            Text(BallAt(i)), Text(BallVelocity(i)), BALL_RADIUS);
    }
    return yaml;
}

class EngineRooms {
public:
    explicit EngineRooms(int count) {
        engine.runtime.Assets().Provide("Ragdoll.yaml", BoneTemplate(0));
        engine.runtime.Assets().Provide("Room.yaml", RoomTemplate());
        for (int room = 0; room < count; ++room) engine::Instantiate("Room", {.position = RoomAt(room)});
        // The first step is taken here, before MeasureStep starts its clock, so its cost stays out
        // of the figure.
        Step();
    }

    /// A whole frame that holds one step.
    void Step() { engine.runtime.RunFrame(STEP); }

private:
    BenchEngine engine;
};

/// Box2D alone, under the load that the engine gives it: the same iterations, the same bullets, and the same contacts
/// taken out of the continuous pass once solved.
class BareRooms {
public:
    explicit BareRooms(int count) {
        world.SetAllowSleeping(false);
        world.SetContactListener(&solvedContacts);
        for (int room = 0; room < count; ++room) {
            const Vec2 at = RoomAt(room);
            // The wall's place goes into the body and its box is centred on that body; a static
            // body needs no mass, hence 0.
            for (const Box& wall : WALLS) AddBox(AddBody(b2_staticBody, at + wall.center), {{}, wall.size}, 0);
            for (int i = 0; i < RAGDOLLS; ++i) AddRagdoll(at + RagdollAt(i));
            for (int i = 0; i < BALLS; ++i) AddBall(at + BallAt(i), BallVelocity(i));
        }
        Step();
    }

    // Eight velocity and three position iterations; changing them would make the comparison with
    // the engine uneven.
    void Step() { world.Step(STEP, 8, 3); }

private:
    b2Body& AddBody(b2BodyType type, Vec2 position) {
        b2BodyDef definition;
        definition.type = type;
        definition.position = {position.x, position.y};
        definition.angularDamping = 0.05F;
        return *world.CreateBody(&definition);
    }

    // SetAsBox takes half extents, hence the halving. Density is mass over area, so the body
    // weighs `mass` whatever its size: a bone of 0.7 by 1 gets 25 / 0.7, about 35.7.
    static void AddBox(b2Body& body, const Box& box, float mass) {
        b2PolygonShape shape;
        shape.SetAsBox(box.size.x / 2, box.size.y / 2, {box.center.x, box.center.y}, 0);
        body.CreateFixture(&shape, mass / (box.size.x * box.size.y))->SetFriction(0.4F);
    }

    void AddRagdoll(Vec2 position) {
        // Filled in the order of BONES, so that a bone's parent index is also its index here.
        std::vector<b2Body*> bodies;
        for (const Bone& bone : BONES) {
            b2Body* parent = bone.parent < 0 ? nullptr : bodies[bone.parent];
            // The bodies are made unrotated, so offsets simply add up: bone 2 lies at (-0.5, 0.9)
            // from the ragdoll's position, and bone 3, offset by (0, -0.5), at (-0.5, 0.4).
            const Vec2 origin = parent ? Vec2(parent->GetPosition().x, parent->GetPosition().y) : position;
            b2Body& body = *bodies.emplace_back(&AddBody(b2_dynamicBody, origin + bone.offset));
            AddBox(body, {bone.reach, bone.size}, BONE_MASS);
            if (!parent) continue;
            b2RevoluteJointDef hinge;
            // Initialize derives the anchors and the reference angle from where the bodies are
            // now, so both must be in place. The limits then count from this pose.
            hinge.Initialize(parent, &body, body.GetPosition());
            hinge.enableLimit = true;
            hinge.upperAngle = engine::Radians(BONE_LIMIT);
            hinge.lowerAngle = -hinge.upperAngle;
            world.CreateJoint(&hinge);
        }
    }

    void AddBall(Vec2 position, Vec2 velocity) {
        b2Body& ball = AddBody(b2_dynamicBody, position);
        b2CircleShape shape;
        shape.m_radius = BALL_RADIUS;
        // One over the circle's area, about 2.6, gives the ball a mass of 1.
        b2Fixture* fixture = ball.CreateFixture(&shape, 1 / (b2_pi * BALL_RADIUS * BALL_RADIUS));
        fixture->SetFriction(0);
        fixture->SetRestitution(1);
        // Box2D treats impacts slower than the threshold as inelastic; with 0 a slow ball bounces
        // too.
        fixture->SetRestitutionThreshold(0);
        ball.SetBullet(true);
        ball.SetGravityScale(0);
        ball.SetLinearVelocity({velocity.x, velocity.y});
    }

    /// As the engine does, two bodies that are not bullets stop at the contact the solver has kept apart.
    struct SolvedContacts final : b2ContactListener {
        void PostSolve(b2Contact* contact, const b2ContactImpulse* /*impulse*/) override {
            if (!contact->GetFixtureA()->GetBody()->IsBullet() && !contact->GetFixtureB()->GetBody()->IsBullet()) {
                // Box2D's continuous pass skips disabled contacts. The flag lasts until the
                // contact is next updated, which enables it again, so the following step solves it
                // as usual.
                contact->SetEnabled(false);
            }
        }
    };

    // The world keeps a bare pointer to this listener. Declared first, it is destroyed after the
    // world.
    SolvedContacts solvedContacts;
    b2World world{{0, -9.81F}};
};

/// The processor time of one step, in microseconds.
template <class Rooms>
double MeasureStep(Rooms&& rooms) {
    // The rooms were built while the argument was evaluated, so building them is not timed. 0.5 s
    // of processor time over the 500 steps comes out as 1000 microseconds.
    const std::clock_t start = std::clock();
    for (int step = 0; step < STEPS; ++step) rooms.Step();
    return static_cast<double>(std::clock() - start) * 1e6 / CLOCKS_PER_SEC / STEPS;
}

/// Runs the two by turns, so that whatever else the machine does weighs on both alike.
template <class Subject, class Baseline>
void Compare(benchmark::State& state, Subject subject, Baseline baseline) {
    double subjectTime = 0;
    double baselineTime = 0;
    for ([[maybe_unused]] auto turn : state) {
        subjectTime += subject();
        baselineTime += baseline();
    }
    // kAvgIterations divides the sum by the number of turns. The ratio needs no such division,
    // since both sums cover the same turns.
    state.counters["step_us"] = {subjectTime, benchmark::Counter::kAvgIterations};
    state.counters["baseline_us"] = {baselineTime, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = subjectTime / baselineTime;
}

// Each call of a lambda builds fresh rooms, so every measurement starts from the same layout.
void EngineAgainstBareBox2D(benchmark::State& state) {
    Compare(
        state, [] { return MeasureStep(EngineRooms(1)); }, [] { return MeasureStep(BareRooms(1)); });
}
BENCHMARK(EngineAgainstBareBox2D)->Unit(benchmark::kMillisecond);

void TenRoomsEngineAgainstBareBox2D(benchmark::State& state) {
    Compare(
        state, [] { return MeasureStep(EngineRooms(10)); }, [] { return MeasureStep(BareRooms(10)); });
}
BENCHMARK(TenRoomsEngineAgainstBareBox2D)->Unit(benchmark::kMillisecond);

// Ten rooms hold ten times the bodies, so a ratio near 10 means the cost grows in proportion to
// the load.
void TenRoomsAgainstOne(benchmark::State& state) {
    Compare(
        state, [] { return MeasureStep(EngineRooms(10)); }, [] { return MeasureStep(EngineRooms(1)); });
}
BENCHMARK(TenRoomsAgainstOne)->Unit(benchmark::kMillisecond);

// The same growth without the engine, to tell how much of the ratio above comes from Box2D itself.
void TenBareRoomsAgainstOne(benchmark::State& state) {
    Compare(
        state, [] { return MeasureStep(BareRooms(10)); }, [] { return MeasureStep(BareRooms(1)); });
}
BENCHMARK(TenBareRoomsAgainstOne)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
