/*
 * Checks how a fast ball behaves in the physics: how it bounces, which triggers it meets on its
 * way, and whether a scene replays exactly. A test spawns its surroundings from YAML, sends a ball
 * off with Shoot, advances time with Step or RunFrames, and then reads the body's position and
 * velocity or the events that a Witness wrote down. A step lasts 0.02 s and the ball flies at 35
 * units a second, so it covers 0.7 units a step, and the distances here are set around that.
 */
#include "support/physics_test.hpp"

namespace engine {
namespace {

using test::IsNear;
using test::Witness;
using testing::ElementsAre;

using BallPhysics = test::PhysicsTest;

/// Spreads the shots of a test evenly over 0..1 without any rhythm.
float Scatter(int shot) {
    // The factor is the fraction of the golden ratio, and fmod keeps the part after the point:
    // shots 1, 2 and 3 give 0.618, 0.236 and 0.854. The sequence is fixed, so a failing shot can
    // be repeated.
    return std::fmod(static_cast<float>(shot) * 0.618034F, 1.0F);
}

TEST_F(BallPhysics, BouncesTrueAndOnceAtAnyAngle) {
    // Each has its top at y = 0, and any seam at x = 0.
    const std::pair<const char*, const char*> floors[] = {
        {"one box", "BoxCollider: {size: [60, 0.05], offset: [0, -0.025]}"},
        {"springy", "BoxCollider: {size: [60, 1], offset: [0, -0.5], material: {friction: 1, bounciness: 1.5}}"},
        {"abutting boxes", R"(children: [{at: [-15, -1], BoxCollider: {size: [30, 2]}},
                                         {at: [15, -1], BoxCollider: {size: [30, 2]}}])"},
        {"concave", "PolygonCollider: {points: [[-30, 0], [30, 0], [30, -9], [1, -9], [0, -1], [-1, -9], [-30, -9]]}"},
        {"as light as the ball", R"({RigidBody: {gravityScale: 0}, BoxCollider: {size: [60, 1], offset: [0, -0.5]}})"},
    };
    constexpr int SHOTS = 179;
    for (const auto& [name, yaml] : floors) {
        for (int shot = 1; shot <= SHOTS; ++shot) {
            SceneObject& floor = Spawn(yaml);
            const Vec2 direction = Direction(-static_cast<float>(shot));
            // Here the ball's centre is when it touches: one radius of 0.35 above the floor and
            // within 0.15 of the seam. The start lies 2 to 3 units back along the path, and 9
            // steps cover 6.3 units, enough to arrive and leave again.
            const Vec2 impact{Scatter(shot) * 0.3F - 0.15F, 0.35F};
            RigidBody& ball = Shoot(impact - direction * (2 + Scatter(shot * 7)), direction);
            Step(9);

            const Vec2 mirrored = Reflect(direction, {0, 1});
            // DeltaAngle measures around the circle, so -179 and 179 degrees are 2 apart and not
            // 358.
            ASSERT_NEAR(DeltaAngle(AngleOf(ball.Velocity()), AngleOf(mirrored)), 0, 0.1) << name << ", shot " << shot;
            ASSERT_NEAR(Length(ball.Velocity()), BALL_SPEED, 0.01) << name << ", shot " << shot;
            // Sliding in at a few degrees, it does touch both boxes.
            if (shot > 15 && shot < 165) {
                ASSERT_EQ(WitnessOf(ball).contacts.size(), 1U) << name << ", shot " << shot;
            }
            // Both must go before the next shot, which would otherwise meet this floor as well as
            // its own.
            ball.Object().Destroy();
            floor.Destroy();
        }
    }
}

TEST_F(BallPhysics, KeepsItsSpeedAndAnglesInAClosedRoom) {
    Spawn(R"(children: [{at: [0, 2], BoxCollider: {size: [5, 0.1]}}, {at: [0, -2], BoxCollider: {size: [5, 0.1]}},
                        {at: [2, 0], BoxCollider: {size: [0.1, 5]}}, {at: [-2, 0], BoxCollider: {size: [0.1, 5]}}])");
    // The first goes straight into a corner; all pass through each other.
    std::vector<std::pair<RigidBody*, Vec2>> shots;
    for (float angle = 45; angle < 90; angle += 3.7F)
        shots.emplace_back(&Shoot({}, Direction(angle)), Direction(angle));
    Step(1000);
    for (const auto& [ball, direction] : shots) {
        EXPECT_TRUE(Rect::Around({}, {4, 4}).Contains(ball->Object().Position()));
        // Walls along the axes only flip the signs of a velocity's parts, so after some 700 units
        // of flight their sizes must still be those of the first direction.
        EXPECT_THAT(Vec2(std::abs(ball->Velocity().x), std::abs(ball->Velocity().y)),
                    IsNear(direction * BALL_SPEED, 0.05F));
    }
}

TEST_F(BallPhysics, NeverMissesAThinTrigger) {
    auto& gate = Spawn("{Witness: {}, BoxCollider: {size: [0.05, 30], isTrigger: true}}").Get<Witness>();
    for (int shot = 0; shot < 300; ++shot) {
        const Vec2 direction = Direction(Scatter(shot * 3) * 120 - 60);
        RigidBody& ball = Shoot({-1 - Scatter(shot), 0}, direction);
        // The small ball is 0.2 across and moves up to 0.7 in a step, so it can be wholly on one
        // side of the gate before a step and wholly on the other after it.
        ball.Object().Get<CircleCollider>().SetRadius(shot % 2 == 0 ? 0.35F : 0.1F);
        Step(12);
        ASSERT_THAT(std::exchange(gate.heard, {}), ElementsAre("enter Ball", "exit Ball")) << "shot " << shot;
        ball.Object().Destroy();
    }
}

TEST_F(BallPhysics, EntersATriggerThatItLeavesAgainByBouncingInTheSameStep) {
    Spawn("{name: Net, at: [1.5, 0], BoxCollider: {size: [1, 4]}}");
    Spawn("{name: Line, at: [0.95, 0], BoxCollider: {size: [0.05, 4], isTrigger: true}}");
    // The net's face is at x = 1, so the centre turns back at 0.65, halfway through the step, and
    // ends near 0.3. The line is overlapped only in between, and its exit is not yet heard in this
    // step.
    RigidBody& ball = Shoot({0.3F, 0}, {1, 0});
    Step();
    EXPECT_LT(ball.Object().Position().x, 0.4F);
    EXPECT_THAT(WitnessOf(ball).heard, ElementsAre("enter Line", "begin Net"));
}

TEST_F(BallPhysics, EntersAndLeavesTheTriggerThatItIsTeleportedInto) {
    auto& entrance = Spawn("{name: In, Witness: {}, at: [3, 0], BoxCollider: {isTrigger: true}}").Get<Witness>();
    Spawn("{name: Between, at: [3, 5], BoxCollider: {isTrigger: true}}");
    Spawn("{name: Out, at: [3, 10], BoxCollider: {size: [0.1, 1], isTrigger: true}}");
    RigidBody& ball = Shoot({}, {1, 0});
    // The entry is written down before the reaction runs, so a size of 1 means the entering
    // itself. Without that check the exit would teleport the ball once more.
    entrance.reaction = [&] {
        if (entrance.heard.size() == 1) ball.Object().SetPosition({3, 10});
    };
    Step(10);
    // Between lies on the straight way from In to Out, yet a teleport does not sweep over it.
    EXPECT_THAT(WitnessOf(ball).heard, ElementsAre("enter In", "enter Out", "exit In", "exit Out"));
    EXPECT_THAT(ball.Velocity(), IsNear(Vec2(BALL_SPEED, 0), 0));
}

TEST_F(BallPhysics, ASceneReplaysExactlyWhateverWasLoadedBefore) {
    std::string pile = "children:\n- {at: [0, -1], BoxCollider: {size: [40, 1]}}\n";
    for (int i = 0; i < 24; ++i) {
        // Six rows of four unit boxes, set slightly into each other: box 5 is at x = 0.9 + 0.1 = 1
        // and y = 0.95.
        pile += fmt::format("- {{at: [{}, {}], RigidBody: {{}}, BoxCollider: {{}}}}\n", i % 4 * 0.9 + i * 0.02,
                            i / 4 * 0.95);
    }
    Provide("Scenes/Pile", pile + "- {from: Ball, at: [-8, 1], RigidBody: {velocity: [35, 1]}}");
    Provide("Scenes/Other", "children: [{RigidBody: {}, CapsuleCollider: {}}, {at: [0, -2], BoxCollider: {}}]");
    const auto play = [&](const char* scene, int frames) {
        LoadScene(scene);
        RunFrames(frames);
        std::vector<Vec2> positions;
        for (const RigidBody* body : FindAllInScene<RigidBody>()) positions.push_back(body->Object().Position());
        return positions;
    };

    const std::vector<Vec2> first = play("Pile", 200);
    play("Other", 37);
    // Compared without a tolerance, and in the order in which the bodies are found, because in a
    // pile the smallest difference soon grows.
    EXPECT_TRUE(play("Pile", 200) == first);
    EXPECT_TRUE(play("Pile", 200) == first);
}

}  // namespace
}  // namespace engine
