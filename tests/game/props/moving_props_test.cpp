/*
 * Places moving props from short scene descriptions in an arena, runs the simulation for a set
 * time and compares positions and angles with values worked out by hand. The five suite names are
 * aliases of one fixture, so they differ in the test's name and not in its setup. Balls are kicked
 * from a start point towards a target to hit, cut or trigger a prop. Loops that look props up by
 * name destroy each round's level first, so that the lookup finds the new one.
 */
#include "engine/physics/collider.hpp"
#include "game/props/guideway.hpp"
#include "support/arena_test.hpp"

namespace game {
namespace {

using Rails = test::ArenaTest;
using Ropes = test::ArenaTest;
using Pillars = test::ArenaTest;
using Hinges = test::ArenaTest;
using Platforms = test::ArenaTest;

TEST_F(Rails, GivePointsByDistanceAndClampAtTheirEnds) {
    const auto& rail =
        Place("{from: Prefabs/Props/Rail, at: [2, 0], closed: true, points: [[0, 0], [3, 0], [3, 0], [3, 4]]}")
            .Get<Guideway>();
    // The closing leg counts: 3 + 0 + 4 + 5 = 12, where the repeated point adds a leg of no
    // length.
    EXPECT_FLOAT_EQ(rail.MaxDistance(), 12);
    // Distance 9.5 lies 2.5 past the corner at 7, halfway down the closing leg from (5, 4) to (2,
    // 0), hence (3.5, 2). Distance 99 is held at 12, which on a closed rail is the start again.
    const std::pair<float, Vec2> cases[] = {{-1, {2, 0}}, {3, {5, 0}}, {5, {5, 2}}, {9.5F, {3.5, 2}}, {99, {2, 0}}};
    for (const auto& [distance, point] : cases) {
        EXPECT_LT(Distance(rail.GetPointAtDistance(distance), point), 1e-4) << distance;
    }
    // A single point leaves no leg to measure along, so any division by the length must not spoil
    // the result.
    const auto& dot = Place("{from: Prefabs/Props/Rail, points: [[1, 1]]}").Get<Guideway>();
    EXPECT_EQ(dot.GetPointAtPercent(0.5F), Vec2(1, 1));
}

TEST_F(Rails, WalkersStopTurnBackOrStartOverAtTheEnd) {
    // Speed 2 for 2.5 seconds covers 5 units of a rail 4 long: OneShot stops at 4, Reverse comes
    // back to 3 and Loop starts over to 1. Backwards from the middle gives 2 - 5 = -3, which wraps
    // to 1.
    const std::pair<std::string_view, float> cases[] = {
        {"move: OneShot, speed: 2", 4},
        {"move: Reverse, speed: 2", 3},
        {"move: Loop, speed: 2", 1},
        {"move: Loop, speed: 2, start: 0.5, direction: Backwards", 1},
        {"move: Loop, speed: 0", 0},
        {"move: Reverse, speed: 0.04", 0.1F},
        {"move: OneShot, speed: 4, smooth: true", 4},
        {"move: OneShot, speed: 4, smooth: true, GuidewayWalker: {smoothTime: 0}, direction: Backwards", 0},
    };
    for (const auto& [keys, x] : cases) {
        SceneObject& level = Place(fmt::format(R"(children:
          - {{from: Prefabs/Props/Rail, name: Track, points: [[0, 0], [4, 0]]}}
          - {{from: Prefabs/Props/RailPlatform, name: Cart, rail: Track, {}}})",
                                               keys));
        RunFor(2.5);
        // The cart is sought under this round's own root, because the loop leaves the carts of
        // earlier rounds undestroyed.
        EXPECT_NEAR(level.FindChild("Cart")->Position().x, x, 0.05) << keys;
    }
}

TEST_F(Platforms, ShuttleFromEndToEndAndKeepTheirRider) {
    Place("{from: Prefabs/Props/MovingPlatform, at: [-3.1, 0.3], halfWay: 2}");
    const Ref<SceneObject> rider = Place("{from: Prefabs/Enemies/Standard, at: [-3.1, 0.66]}");
    float left = 0;
    // Both extremes start on the wrong side of the expected range, so the first sample replaces
    // them.
    float right = -9;
    RunUntil([&] {
        left = std::min(left, Named("Platform").Position().x);
        right = std::max(right, Named("Platform").Position().x);
        // The predicate never holds, so the run lasts its full time limit and merely samples the
        // platform.
        return false;
    });
    // The way is twice halfWay: -3.1 + 2 x 2 = 0.9.
    EXPECT_NEAR(left, -3.1, 0.05);
    EXPECT_NEAR(right, 0.9, 0.05);
    ASSERT_TRUE(rider);
    EXPECT_NEAR(rider->Position().x, Named("Platform").Position().x, 0.4);
}

TEST_F(Platforms, ASingleActionEndsAtTheFarEndAndAtItsAngleForGood) {
    SceneObject& lift = Place(
        "{from: Prefabs/Props/MovingPlatform, at: [1.3, 0.7], halfWay: 1.1, heading: 30, once: true, spin: 1, turn: 70,"
        " clockwise: true}");
    const SceneObject& deck = Named("Platform");
    RunFor(1);
    // With once set, the platform has to wait for a request, so a second of running leaves it in
    // place.
    EXPECT_EQ(deck.Position(), Vec2(1.3F, 0.7F));
    // The second request must change nothing: the deck stays 2 x 1.1 = 2.2 units along the
    // heading, and its clockwise turn of 70 reads as -70.
    for (int request = 0; request < 2; ++request) {
        lift.Send("PerformSingleAction");
        RunFor(3);
        EXPECT_LT(Distance(deck.Position(), Vec2(1.3F, 0.7F) + Direction(30) * 2.2F), 0.04);
        EXPECT_NEAR(deck.Angle(), -70, 0.01);
    }
}

TEST_F(Ropes, HoldTheirLoadStillUntilABallCutsThemButChainsHold) {
    for (const std::string_view kind : {"Chain", "Rope"}) {
        SceneObject& level = Place(fmt::format(R"(children:
          - {{from: Prefabs/Props/{}, nodes: [[0, 9], [0, 3.8]], load: Weight}}
          - {{from: Prefabs/Props/HeavyBlock, name: Weight, at: [0, 3]}})",
                                               kind));
        const SceneObject& weight = Named("Weight");
        EXPECT_FALSE(RunUntil([&] { return Distance(weight.Position(), {0, 3}) > 0.05; }, 3)) << kind;

        // The ball crosses x = 0 at a height of 6.1, between the rope's ends at 3.8 and 9, well
        // clear of the weight.
        Kick({-6, 4}, {0, 6.1F});
        EXPECT_EQ(RunUntil([&] { return weight.Position().y < 1; }, 3), kind == "Rope") << kind;
        level.Destroy();
        RunFrames();
    }
}

TEST_F(Ropes, FadeAwayWithTheDroneThatHeldThem) {
    // The doubled node makes a link of no length and the last rope has no nodes at all; neither
    // may disturb the boulder's rest.
    Place(R"(children:
      - {from: Prefabs/Props/Drone, at: [0, 8]}
      - {from: Prefabs/Props/Chain, nodes: [[0, 7.6], [0, 7.6], [0, 4.9]], holder: Drone, load: Boulder}
      - {from: Prefabs/Props/Boulder, at: [0, 4]}
      - {from: Prefabs/Props/Rope, nodes: []})");
    RunFor(2);
    EXPECT_NEAR(Named("Boulder").Position().y, 4, 0.05);

    Kick({-5, 8.2F}, {0, 8.2F});
    RunFor(0.4);
    EXPECT_TRUE(Named("Chain").Children().empty());
    RunFor(1);
    // Free fall from 4 to 0 takes about 0.9 seconds, so 1.4 seconds after the kick the boulder is
    // below zero if its chain let go.
    EXPECT_LT(Named("Boulder").Position().y, 0);
}

TEST_F(Ropes, BreakableJointsGiveWayOnlyAboveTheirBreakForce) {
    // One link of mass 4 under a pin: the pin holds the link's weight and the load's, 9.81 x (4 + mass).
    const std::tuple<std::string_view, float, bool> cases[] = {{"BreakableJoints: true", 5, true},
                                                               {"BreakableJoints: true", 7, false},
                                                               {"BreakableJoints: true, BreakForce: 130", 7, true},
                                                               {"BreakableJoints: false", 40, true}};
    // Mass 5 pulls with 9.81 x 9 = 88.3 and mass 7 with 9.81 x 11 = 107.9, so the default break
    // force has to lie between them. The load's top is at 7.7 + 0.9 = 8.6, where the chain ends.
    for (const auto& [keys, mass, holds] : cases) {
        SceneObject& level = Place(fmt::format(R"(children:
          - {{from: Prefabs/Props/Chain, nodes: [[0, 9], [0, 8.6]], load: Load, Rope: {{{}}}}}
          - {{name: Load, at: [0, 7.7], RigidBody: {{mass: {}}}, CircleCollider: {{radius: 0.9}}}})",
                                               keys, mass));
        const SceneObject& load = Named("Load");
        RunFor(2);
        EXPECT_EQ(Distance(load.Position(), {0, 7.7F}) < 0.05, holds) << keys << ", mass " << mass;
        level.Destroy();
        RunFrames();
    }
}

TEST_F(Pillars, CycleAndCarryAnEnemyUpAndDownUnharmed) {
    const auto& pillar = Place("{from: Prefabs/Props/Pillar}").Get<Collider>();
    const Ref<SceneObject> rider = Place("{from: Prefabs/Enemies/Standard, at: [0, 1.01]}");
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (const float top : {4.0F, 1.0F}) {
            // Each half of the cycle takes 2.4 + 0.62 = 3.02 seconds, and the check falls while
            // the pillar rests at its top or bottom.
            RunFor(2.4);
            ASSERT_TRUE(rider);
            EXPECT_NEAR(pillar.Bounds().max.y, top, 0.06);
            EXPECT_NEAR(rider->Position().y, top, 0.1);
            RunFor(0.62);
        }
    }
}

TEST_F(Pillars, ADoorStopsBallsUntilItsButtonOpensItForGood) {
    Place(R"(children:
      - {from: Prefabs/Props/PillarDoor, name: Door}
      - {from: Prefabs/Props/Button, at: [-4, 6], onPress: [Door.ActivatePillar]})");
    // The long wait proves that the door does not open by itself before the button is pressed.
    RunFor(8);
    auto ball = Kick({-4, 3}, {0, 3});
    RunFor(0.2);
    EXPECT_LT(ball->Body().Velocity().x, 0);

    Kick({-4, 9}, {-4, 6});
    RunFor(8);
    ball = Kick({-4, 3}, {0, 3});
    RunFor(0.2);
    EXPECT_GT(ball->Object().Position().x, 2);
}

TEST_F(Hinges, RestUntilHitAndStayWithinTheirLimits) {
    const SceneObject& seesaw = Place("{from: Prefabs/Props/Seesaw, at: [-4, 0]}");
    const SceneObject& flap = Place("{from: Prefabs/Props/Flap, at: [4, 9], limits: null}");
    RunFor(2);
    EXPECT_NEAR(seesaw.Angle(), 0, 0.01);
    EXPECT_NEAR(DeltaAngle(270, flap.Angle()), 0, 0.01);

    Kick({-6, 4}, {-6, 0});
    Kick({0, 7}, {4, 7});
    float widest = 0;
    // The predicate stores the widest swing from the rest angle of 270 as it goes, and would end
    // the run early only past 180 degrees.
    RunUntil([&] { return (widest = std::max(widest, DeltaAngle(270, flap.Angle()))) > 180; }, 1);
    EXPECT_NEAR(widest, 85, 8);
    EXPECT_NEAR(seesaw.Angle(), 35, 3);
}

TEST_F(Hinges, ASwitchStartsASpinnerThatNoBallUpsets) {
    Place(R"(children:
      - {from: Prefabs/Props/Spinner, speed: 0}
      - {from: Prefabs/Props/Button, at: [5, 5], onPress: [Spinner.SetMotorSpeed: -90]})");
    // The ball strikes 1.5 off the centre, where it would turn a spinner that was free to move.
    Kick({1.5F, 4}, {1.5F, 0});
    RunFor(1);
    EXPECT_NEAR(Named("Spinner").Angle(), 0, 0.5);
    Named("Cap").Send("PressButton");
    RunFor(1);
    EXPECT_NEAR(Named("Spinner").Angle(), -90, 2);
}

}  // namespace
}  // namespace game
