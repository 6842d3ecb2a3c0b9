/*
 * Checks fences, lasers, magnets, fields, sprinklers and timers mostly by kicking a ball across
 * them and reading its course. An angle of 0 means that the ball crossed untouched, another angle
 * that it was bent, and no value that it was destroyed. Every such probe itself takes 0.3 s of
 * simulated time, which has to be counted in wherever a prop runs on a cycle. Props placed in a
 * loop are destroyed before the next round, so that two never act at once.
 */
#include "game/props/electric_wall.hpp"
#include "game/props/gravity_field.hpp"
#include "game/props/laser.hpp"
#include "game/props/laser_effector.hpp"
#include "game/props/magnet.hpp"
#include "game/props/sprinkler.hpp"
#include "support/arena_test.hpp"

namespace game {
namespace {

struct Tally final : Component {
    // Offers Count under a name, so that scene text can call it as Ticks.Count. The type has to be
    // registered before a scene that mentions it is placed.
    static void Describe(Schema<Tally>& schema) { schema.Operation("Count", &Tally::Count); }
    void Count() { ++calls; }
    int calls = 0;
};

class BeamsTest : public test::ArenaTest {
protected:
    /// The direction in which a ball flies 0.3 s after the kick; nothing when it has been destroyed.
    static std::optional<float> CourseAfter(Vec2 from, Vec2 towards) {
        const auto ball = Kick(from, towards);
        RunFor(0.3);
        if (!ball) return std::nullopt;
        // Each probe clears its ball away, so it cannot get in the way of the next one.
        ball->DestroyBall();
        return AngleOf(ball->Body().Velocity());
    }
    // A level shot from x = -5; untouched, it covers 10.5 units and ends near x = 5.5.
    static std::optional<float> CourseAcross(float height) { return CourseAfter({-5, height}, {0, height}); }

    Ref<SceneObject> PlaceEnemy(Vec2 feet) {
        return Place(fmt::format("{{from: Prefabs/Enemies/Standard, at: [{}, {}]}}", feet.x, feet.y));
    }
};

TEST_F(BeamsTest, NoBallSlipsThroughALiveFence) {
    auto& fence = Place("{from: Prefabs/Props/ElectricFence, a: [0, -3], b: [0, 3]}").Get<ElectricWall>();
    // The starts shift by 0.05 over 0.7 units, which is what a ball flies in a fiftieth of a
    // second. So the steps of its flight fall differently around the thin fence each time, and
    // none may jump it.
    for (float start = -3; start > -3.7F; start -= 0.05F) EXPECT_FALSE(CourseAfter({start, 0}, {})) << start;
    fence.SetElectricityActive(false);
    EXPECT_TRUE(CourseAcross(0));
}

TEST_F(BeamsTest, OnlyAClosedWallLinksItsLastPoleToItsFirst) {
    // Both links of the open wall meet at x = 12, beyond the ball's reach at height 0. The closing
    // link runs from (0, 3) down to (0, -3), straight across its way.
    for (const bool closed : {false, true}) {
        SceneObject& wall = Place(fmt::format(R"(from: Prefabs/Props/ElectricWall
closed: {}
children:
  - {{from: Prefabs/Props/ElectricPole, at: [0, -3]}}
  - {{from: Prefabs/Props/ElectricPole, at: [12, 0]}}
  - {{from: Prefabs/Props/ElectricPole, at: [0, 3]}})",
                                              closed));
        EXPECT_EQ(CourseAcross(0).has_value(), !closed);
        wall.Destroy();
    }
}

TEST_F(BeamsTest, LinkFollowsAPoleThatRidesARail) {
    Place(R"(from: Prefabs/Props/ElectricWall
children:
  - {from: Prefabs/Props/Rail, points: [[0, 0], [0, 6]]}
  - {from: Prefabs/Props/ElectricPole, at: [0, -2]}
  - {from: Prefabs/Props/RailPole, rail: Rail, move: OneShot, speed: 3})");
    // The riding pole has only begun to climb from y = 0, so the link does not yet reach height 4.
    EXPECT_TRUE(CourseAcross(4));
    // Six units of rail at speed 3 take 2 s, so by now the pole has come to rest at the top.
    RunFor(3);
    EXPECT_FALSE(CourseAcross(4));
    // The link's sprite stops 0.2 short of the pole's centre at y = 6.
    EXPECT_NEAR(Named("Link").Get<SpriteRenderer>().Bounds().max.y, 5.8, 0.05);
}

TEST_F(BeamsTest, TimedFenceAndLaserKillOnceTheyComeOn) {
    PlaceFloor();
    Place(
        "{from: Prefabs/Props/ElectricFence, a: [-6, 1], b: [-2, 1], startsOff: true, timed: true, offTime: 1, delay: "
        "0.5}");
    Place("{from: Prefabs/Props/Laser, at: [4, 8], startsOff: true, timed: true, offTime: 1, delay: 0.5}");
    const auto shocked = PlaceEnemy({-4, 0});
    const auto burnt = PlaceEnemy({4, 0});
    // Both come on after 0.5 + 1 = 1.5 s: the enemies must live at 1.4 s and be dead at 1.7 s.
    RunFor(1.4);
    EXPECT_TRUE(shocked && burnt);
    RunFor(0.3);
    EXPECT_FALSE(shocked);
    EXPECT_FALSE(burnt);
}

TEST_F(BeamsTest, LaserEndsAtTheFirstObstacleAndTouchesIt) {
    auto& laser =
        Place("{from: Prefabs/Props/Laser, at: [0, 8], explodes: true, startsOff: true}").Get<LaserBehaviour>();
    Place("{from: Prefabs/Props/Portal, at: [0, 4]}");
    RunFrames(2);
    // A portal does not stop the beam, which runs to its full length of 90.
    EXPECT_EQ(laser.BeamDistance(), 90);

    const int& blasts =
        CountOf(Place("{BoxCollider: {size: [2, 2]}, LaserEffector: {}}").Get<LaserEffector>().OnLaserExplosionAction);
    RunFor(0.1);
    // The box is 2 high around the origin, so its top is at y = 1. The beam is measured even while
    // the laser is off, but what it meets is not set off until the switch.
    EXPECT_NEAR(Named("End").Position().y, 1, 0.02);
    EXPECT_EQ(blasts, 0);
    laser.ToggleLaser();
    RunFor(0.1);
    EXPECT_EQ(blasts, 1);
    // A ball crosses the live beam without being bent or destroyed.
    EXPECT_EQ(CourseAcross(2), 0);
}

TEST_F(BeamsTest, MagnetPullsPushesAndRests) {
    for (const int arc : {100, 360}) {
        auto& magnet = Place(fmt::format("{{from: Prefabs/Props/Magnet, arc: {}}}", arc)).Get<MagnetBehaviour>();
        EXPECT_LT(CourseAcross(4), -30) << arc;
        magnet.SwapForce();
        EXPECT_GT(CourseAcross(4), 20) << arc;
        magnet.ToggleMagnet();
        // A swap while the magnet is off must not count: switched on again, it still pushes as it
        // did before.
        magnet.SwapForce();
        EXPECT_EQ(CourseAcross(4), 0) << arc;
        magnet.ToggleMagnet();
        EXPECT_GT(CourseAcross(4), 20) << arc;
        // The arc is centred on straight up, so its edge lies at 90 - 50 = 40 degrees for an arc
        // of 100, and at -90 for a full circle.
        EXPECT_FLOAT_EQ(Named("Push").LocalAngle(), 90 - arc / 2.0F);
        magnet.Object().Destroy();
    }
}

TEST_F(BeamsTest, GravityFieldBendsBallsOnlyInTheOnPartOfItsCycle) {
    auto& field = Place("{from: Prefabs/Props/GravityField, startsOn: false, onTime: 1, offTime: 1}")
                      .Get<GravityFieldBehaviour>();
    RunFor(1.2);
    // Longer than the off time has passed, yet the field is still idle: its cycle does not begin
    // until it is enabled.
    EXPECT_EQ(CourseAcross(2), 0);
    field.EnableGravityField();
    // Counted from the enabling, the field is off for the first second and on for the next, and so
    // on. The probes run at 0.4 to 0.7, 1.4 to 1.7, 2.2 to 2.5 and 3.2 to 3.5 s, each well inside
    // one part.
    for (const bool on : {false, true, false, true}) {
        RunFor(0.4);
        EXPECT_NEAR(CourseAcross(2).value(), on ? 42 : 0, on ? 6 : 0);
        if (!on) RunFor(0.3);
        if (on) RunFor(0.1);
    }
    // Disabled 3.6 s in, in the middle of an on part, the field must let go at once and not wait
    // for its cycle.
    field.DisableGravityField();
    EXPECT_EQ(CourseAcross(2), 0);
    EXPECT_EQ(Named("Field").Get<SpriteRenderer>().Size().y, 0);
}

TEST_F(BeamsTest, SprinklerDeflectsOnlyWhereItsWaterIs) {
    auto& sprinkler =
        Place("{from: Prefabs/Props/Sprinkler, aim: 0, speed: 20, flightTime: 1, startsOff: true}").Get<Sprinkler>();
    const auto turnsBack = [](float height) { return std::abs(CourseAcross(height).value()) > 90; };
    EXPECT_FALSE(turnsBack(3));
    sprinkler.ToggleSprinkler();
    // In the 0.3 s of this probe, water at 20 units a second climbs 6 units at most, so height 12
    // is still dry.
    EXPECT_FALSE(turnsBack(12));
    EXPECT_TRUE(turnsBack(3));
    // Enabling a sprinkler that already runs must not restart its stream, or the water would not
    // have reached height 12 in time.
    sprinkler.SetEnabledState(true);
    RunFor(0.3);
    EXPECT_TRUE(turnsBack(12));
    sprinkler.ToggleSprinkler();
    // Turned off, the sprinkler lets the water in the air fly on, so the jet dries from the bottom
    // up: still wet at 12, already dry at 3.
    EXPECT_TRUE(turnsBack(12));
    EXPECT_FALSE(turnsBack(3));
}

TEST_F(BeamsTest, NoBallLeaksThroughTheTopOfAWaterArc) {
    Place("{from: Prefabs/Props/Sprinkler, at: [-5, 0]}");
    // Lets the arc build up to its full length first.
    RunFor(2);
    // Fine steps in the start try many places and slants along the top of the arc, where a gap
    // between drops would show.
    for (float x = -2.5F; x < 3; x += 0.03F) {
        const auto ball = Kick({x, 11 + x}, {0, 6});
        RunFor(0.35);
        // Unhindered, the ball would fly 12.25 units: from (0, 11) it would be at y = -1.25.
        EXPECT_GT(ball->Object().Position().y, 5) << x;
        ball->DestroyBall();
    }
}

TEST_F(BeamsTest, EmitterVisitsEveryCornerInOrder) {
    Place("{from: Prefabs/Props/EmitterFollower, points: [[0, 0], [4, 0], [0, 2]]}");
    // The emitter sets out from the first corner, so that one comes last and proves that the path
    // closes.
    for (const Vec2 corner : {Vec2(4, 0), Vec2(0, 2), Vec2(0, 0)}) {
        EXPECT_TRUE(RunUntil([&] { return Distance(Named("Sparkle").Position(), corner) < 0.2F; }, 0.55));
    }
}

TEST_F(BeamsTest, RepeaterTicksUntilItIsStoppedAndAOneOffTimerRisesOnce) {
    Register<Tally>();
    Place(R"(children:
  - {name: Ticks, Tally: {}}
  - {from: Prefabs/Props/Repeater, delay: 0.5, every: 1, onTick: [Ticks.Count]}
  - {from: Prefabs/Props/Timer, once: true, delay: 3, onRise: [Repeater.StopTriggering], onDown: [Ticks.Count]})");
    RunFor(6);
    // Ticks come at 0.5, 1.5 and 2.5 s, and the timer stops them at 3 s. A fourth call would mean
    // that the stop failed or that the one-off timer also went down.
    EXPECT_EQ(Named("Ticks").Get<Tally>().calls, 3);
}

TEST_F(BeamsTest, ARepeaterStartedTwiceStopsAtOnce) {
    Register<Tally>();
    Place(R"(children:
  - {name: Ticks, Tally: {}}
  - {from: Prefabs/Props/Repeater, startsOn: false, every: 1, onTick: [Ticks.Count]}
  - {from: Prefabs/Props/Timer, once: true, delay: 0.2, onRise: [Repeater.StartTriggering, Repeater.StartTriggering]}
  - {from: Prefabs/Props/Timer, once: true, delay: 2.7, onRise: [Repeater.StopTriggering]})");
    RunFor(2.5);
    // Two starts at 0.2 s make two series, each ticking at 0.2, 1.2 and 2.2 s.
    EXPECT_EQ(Named("Ticks").Get<Tally>().calls, 6);
    RunFor(3);
    // The one stop at 2.7 s has to end both series before their next tick at 3.2 s.
    EXPECT_EQ(Named("Ticks").Get<Tally>().calls, 6);
}

TEST_F(BeamsTest, ZeroTimesAndEmptyShapesDoNoHarm) {
    // Each entry is pasted behind the prefab path, so whatever follows the name becomes fields of
    // that prop.
    for (const char* prop :
         {"ElectricWall", "ElectricFence, a: 0, b: 0, timed: true, onTime: 0, offTime: 0", "Magnet, radius: 0",
          "Magnet, arc: 0", "GravityField, height: 0, onTime: 0", "Sprinkler, speed: 0, flightTime: 0",
          "Mole, height: 0, onTime: 0, offTime: 0", "Repeater, every: 0", "EmitterFollower, points: []"}) {
        SceneObject& placed = Place(fmt::format("{{from: Prefabs/Props/{}}}", prop));
        // Exactly 0 demands that the ball was neither bent nor destroyed, and getting here at all
        // that a zero time did not hang the run.
        EXPECT_EQ(CourseAcross(3), 0) << prop;
        placed.Destroy();
    }
}

}  // namespace
}  // namespace game
