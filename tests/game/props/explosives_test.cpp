/*
 * Sets off crates, boxes, walls, drones, cannons, mortars and rockets in the arena and checks who
 * is hit, how hard and how often. Blasts are started by contact, by a message or by a switch, then
 * followed through counters and through handles that turn false when their object is gone. Several
 * tests let things settle first, so that what follows can be put down to the shot alone. Distances
 * are chosen on either side of a blast's reach.
 */
#include "engine/render/text_mesh.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/props/laser.hpp"
#include "game/props/rocket.hpp"
#include "support/arena_test.hpp"

namespace game {
namespace {

using Crates = test::ArenaTest;
using Breakables = test::ArenaTest;
using Cannons = test::ArenaTest;
using Rockets = test::ArenaTest;
using LooseBodies = test::ArenaTest;

TEST_F(Crates, AChainExplodesOnceEachAndKillsOnlyWithinReach) {
    PlaceFloor();
    const int& blasts = CountOf(GameActions::OnExplosionBoxDestroyed);
    // The crates are 2, 2 and 3 units apart. The near enemy stands 3 from the last one, the far
    // enemy 4.5 from the first, so a reach of 3 is enough to tell them apart.
    for (const float x : {-6.0F, -4.0F, -2.0F, 1.0F})
        Place(fmt::format("{{from: Prefabs/Props/Crate, at: [{}, 0.76]}}", x));
    const Ref<SceneObject> near = Place("{from: Prefabs/Enemies/Standard, at: [4, 0]}");
    const Ref<SceneObject> far = Place("{from: Prefabs/Enemies/Standard, at: [-10.5, 0]}");
    RunFor(1);
    // Settling and resting on the floor must not count as a blow.
    EXPECT_EQ(blasts, 0);

    const auto ball = Kick({-6, 5}, {-6, 0});
    ASSERT_TRUE(RunUntil([&] { return blasts > 0; }));
    // The ball bounces straight back at its full 35: the blast that it caused does not push it.
    EXPECT_LT(Distance(ball->Body().Velocity(), {0, 35}), 0.1);
    RunFor(1);
    // Neighbouring crates are in reach of each other, so each one is hit by more than one blast
    // and must still go off once.
    EXPECT_EQ(blasts, 4);
    EXPECT_FALSE(near);
    EXPECT_TRUE(far);
}

TEST_F(Crates, PushHarderFurtherOut) {
    SceneObject& crate = Place("{from: Prefabs/Props/Crate, power: 10}");
    const auto& near = Place("{at: [1, 0], RigidBody: {}, CircleCollider: {radius: 0.1}}").Get<RigidBody>();
    const auto& far = Place("{at: [0, 2.5], RigidBody: {}, CircleCollider: {radius: 0.1}}").Get<RigidBody>();
    crate.Send("Explode");
    // The second message must change nothing, or both speeds below would be doubled.
    crate.Send("Explode");
    // No time has run, so gravity has no part in this. The speed is the distance times the power:
    // 1 x 10 and 2.5 x 10.
    EXPECT_EQ(near.Velocity(), Vec2(10, 0));
    EXPECT_EQ(far.Velocity(), Vec2(0, 25));
}

TEST_F(Crates, GoOffByAFallOrAGrenadesBlastButNotItsTouchNorWhenDisarmed) {
    PlaceFloor();
    const Ref<SceneObject> bombed = Place("{from: Prefabs/Props/Crate, at: [0, 0.76]}");
    const Ref<SceneObject> dropped = Place("{from: Prefabs/Props/Crate, at: [7, 3]}");
    const Ref<SceneObject> disarmed =
        Place("{from: Prefabs/Props/Crate, at: [-7, 0.76], ExplosionBox: {canExplodeByCollsion: false}}");
    // The grenade comes down on the crate and lies by it until its countdown of about 3 s is over:
    // the crate is whole at 2.5 s and gone at 3.5 s.
    Throw({0, 3}, {0, -8});
    // A direct hit from a ball, which would set off an ordinary crate.
    Kick({-7, 4}, {-7, 0});
    RunFor(2.5);
    EXPECT_TRUE(bombed);
    EXPECT_FALSE(dropped);
    RunFor(1);
    EXPECT_FALSE(bombed);
    EXPECT_TRUE(disarmed);
}

TEST_F(Crates, GoOffInALaserThatIsSetToExplode) {
    PlaceFloor();
    const int& blasts = CountOf(GameActions::OnExplosionBoxDestroyed);
    for (const bool explodes : {false, true}) {
        SCOPED_TRACE(explodes);
        auto& laser =
            Place(fmt::format("{{from: Prefabs/Props/Laser, at: [0, 8], explodes: {}, startsOff: true}}", explodes));
        const Ref<SceneObject> crate = Place("{from: Prefabs/Props/Crate, at: [0, 0.76]}");
        RunFor(0.5);
        laser.Get<LaserBehaviour>().ToggleLaser();
        RunFor(0.5);
        // The counter runs on through both rounds, but the first adds nothing, so the second must
        // bring it to 1.
        EXPECT_EQ(blasts, explodes ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(crate), !explodes);
        laser.Destroy();
        // The crate that was spared has to go before the next round puts another in the same
        // place.
        if (crate) crate->Destroy();
        RunFor(0.1);
    }
}

TEST_F(Breakables, ABoxBreaksOnceByBallsOrAHardBlow) {
    PlaceFloor();
    const int& broken = CountOf(GameActions::OnBoxDestroyed);
    const Ref<SceneObject> kicked = Place("{from: Prefabs/Props/Box, at: [0, 0.71]}");
    const Ref<SceneObject> lowFall = Place("{from: Prefabs/Props/Box, at: [4, 4]}");
    const Ref<SceneObject> highFall = Place("{from: Prefabs/Props/Box, at: [-4, 8]}");
    // Two balls strike the same box side by side at the same moment, and it may be counted once.
    Kick({-0.4F, 4}, {-0.4F, 0});
    Kick({0.4F, 4}, {0.4F, 0});
    RunFor(2);
    EXPECT_FALSE(kicked);
    // A fall from y = 4 is survived and one from 8 is not, so a box's own landing breaks it if it
    // is hard enough.
    EXPECT_TRUE(lowFall);
    EXPECT_FALSE(highFall);
    // The kicked box and the one from the higher fall, one count each.
    EXPECT_EQ(broken, 2);
}

TEST_F(Breakables, AWallCountsDownBallsAlone) {
    const Ref<SceneObject> wall = Place("{from: Prefabs/Props/CountedWall, hits: 2}");
    const TextMesh& count = *wall->FindInChildren<TextMesh>();
    // The grenade touches the wall but takes nothing off its count.
    Throw({-2, 0}, {10, 0});
    RunFor(0.5);
    EXPECT_EQ(count.Text(), "2");
    Kick({4, 0}, {0, 0});
    RunFor(0.5);
    EXPECT_EQ(count.Text(), "1");
    Kick({4, 0}, {0, 0});
    RunFor(0.5);
    EXPECT_FALSE(wall);
}

TEST_F(Breakables, ADroneCarriesARiderUntilABallPopsIt) {
    const int& popped = CountOf(GameActions::OnDroneDestroyed);
    const Ref<SceneObject> drone = Place("{from: Prefabs/Props/Drone, velocity: [0, 1]}");
    Place("{from: Prefabs/Enemies/Standard, at: [0, 0.41]}");
    RunFor(2);
    ASSERT_TRUE(drone);
    // Two seconds at 1 unit a second: the rider's weight neither slows the drone nor presses it
    // down.
    EXPECT_NEAR(drone->Position().y, 2, 0.03);
    Kick({0, -1}, {0, 2});
    RunFor(0.3);
    EXPECT_FALSE(drone);
    EXPECT_EQ(popped, 1);
}

TEST_F(LooseBodies, AStackRestsAndAKickedBoulderBowlsAnEnemyOver) {
    PlaceFloor();
    const SceneObject& stack = Place(R"(children:
      - {from: Prefabs/Props/Plank, at: [-7, 1.5], size: [3, 0.5], angle: 90}
      - {from: Prefabs/Props/Plank, at: [-4, 1.5], size: [3, 0.5], angle: 90}
      - {from: Prefabs/Props/Plank, at: [-5.5, 3.25]}
      - {from: Prefabs/Props/HeavyBlock, at: [-5.5, 4.3]}
      - {from: Prefabs/Props/Crate, at: [-5.5, 5.85]}
      - {from: Prefabs/Props/Box, name: Top, at: [-5.5, 7.3]})");
    Place("{from: Prefabs/Props/Boulder, at: [1, 0.9]}");
    const Ref<SceneObject> enemy = Place("{from: Prefabs/Enemies/Standard, at: [7, 0]}");
    RunFor(20);
    // The crate and the box in the stack would explode or break if resting under load counted as a
    // blow, and a child would be missing.
    ASSERT_EQ(stack.Children().size(), 6U);
    EXPECT_LT(Distance(Named("Top").Position(), {-5.5F, 7.3F}), 0.12);

    const auto ball = Kick({-2, 0.9F}, {1, 0.9F});
    RunFor(0.1);
    // The ball is taken away once it has struck, so that just the boulder can reach the enemy.
    ball->DestroyBall();
    RunFor(2);
    EXPECT_FALSE(enemy);
}

TEST_F(Cannons, HoldOneBallAndFireItTheWayTheyPoint) {
    Place("{from: Prefabs/Props/Cannon, aim: 30, delay: 0.5}");
    const auto first = Kick({-3, 0}, {0, 0});
    // It needs twice the way of the first ball, so it arrives when the cannon is already loaded
    // and has to fly through.
    const auto second = Kick({0, -6}, {0, 0});
    RunFor(0.4);
    // A loaded ball is switched off, not destroyed, and keeps its handle.
    EXPECT_FALSE(first->Object().IsActive());
    EXPECT_GT(second->Object().Position().y, 4);

    RunFor(0.3);
    // The ball got in within the first 0.1 s and was held for 0.5 s, so by 0.7 s it is out again
    // at the full 35.
    EXPECT_LT(Distance(first->Body().Velocity(), Direction(30) * 35.0F), 0.01);
    EXPECT_NEAR(AngleOf(first->Object().Position()), 30, 0.01);
}

TEST_F(Cannons, SwingWithinTheirRangeStandStillWhenLoadedAndSwingOnIfTheBallIsLost) {
    Place("{from: Prefabs/Props/Cannon, aim: 90, swing: 20, speed: 60}");
    const auto aim = [] { return AngleOf(Named("Muzzle").Up()); };
    const auto ball = Kick({-3, 0}, {0, 0});
    RunFor(0.2);
    const float held = aim();
    RunFor(0.2);
    EXPECT_EQ(aim(), held);

    // The held ball vanishes inside the cannon, which must not stay frozen waiting for it.
    ball->DestroyBall();
    // The range is 90 - 20 = 70 to 110, so below 71 means that it has swung nearly to its end.
    EXPECT_TRUE(RunUntil([&] { return aim() < 71; }, 3));
    // Watches for 3 s that it turns back at either end; the hundredth allows for rounding.
    EXPECT_FALSE(RunUntil([&] { return std::abs(aim() - 90) > 20.01F; }, 3));
}

TEST_F(Cannons, AMortarsShellWaitsForItsSwitchAndBlastsWhatItMeets) {
    PlaceFloor();
    Place(R"(children:
      - {from: Prefabs/Props/Mortar, name: Gun, at: [-7, 2], angle: -90}
      - {from: Prefabs/Props/Mortar, name: Wild, at: [-4, 5]}
      - {from: Prefabs/Props/Button, at: [0, 9], onPress: [Gun/Shell.SetVelocity: 18, Wild/Shell.SetVelocity: 30]})");
    const Ref<SceneObject> hit = Place("{from: Prefabs/Enemies/Standard, at: [3, 0]}");
    const Ref<SceneObject> beside = Place("{from: Prefabs/Enemies/Standard, at: [4.5, 0]}");
    RunFor(1);
    // After a second both shells are still in their barrels, as nothing but the button gives them
    // speed.
    EXPECT_EQ(CountInScene("CannonBall"), 2);
    Kick({-3, 9.5F}, {0, 9.5F});
    RunFor(1.5);
    // Turned by -90 degrees, Gun fires to the right and hits the enemy at x = 3. The one 1.5
    // further on dies by the blast.
    EXPECT_FALSE(hit);
    EXPECT_FALSE(beside);
    // Wild's shell, fired straight up, has to be gone as well and not fly on for good.
    EXPECT_EQ(CountInScene("CannonBall"), 0);
}

TEST_F(Rockets, BounceOffWallsAndTakeABallWithThemOnceArmed) {
    PlaceFloor();
    // These are shared by all rockets, so they are set before any blast can use them.
    RocketBehaviour::explosionRadius = 3;
    RocketBehaviour::explosionPower = 100;
    const Ref<SceneObject> rocket = Place("{from: Prefabs/Props/Rocket, at: [0, 2], velocity: [0, -3]}");
    const auto& near = Place("{at: [2, 2], RigidBody: {gravityScale: 0}, CircleCollider: {}}").Get<RigidBody>();
    RunFor(1);
    // At 3 units a second the rocket has met the floor 2 units below it and come off it upright.
    EXPECT_NEAR(rocket->Up().y, 1, 1e-3);

    const auto ball = Kick({0, 5}, {0, 0});
    RunFor(0.2);
    EXPECT_FALSE(ball);
    // The blast acts as a force for a single physics step: the distance of 2 along x, times the
    // power of 100, times the length of the step.
    EXPECT_NEAR(near.Velocity().x, 2 * 100 * Time::PHYSICS_STEP, 0.01);
    RunFor(1);
    EXPECT_FALSE(rocket);
}

TEST_F(Rockets, TheLookAtControllerPointsTheNoseAlongTheFlight) {
    for (const Vec2 velocity : {Vec2(3, 4), Vec2(-3, 4)}) {
        SceneObject& shell = Place("{RigidBody: {gravityScale: 0}, RocketProjectileLookAtController: {}}");
        shell.Get<RigidBody>().SetVelocity(velocity);
        RunFrames(5);
        // The nose is the shell's lower end, so it is the opposite of Up that must match the
        // flight.
        EXPECT_LT(Distance(-shell.Up(), Normalized(velocity)), 1e-3);
        // For (3, 4) a plain turn would give a Right of (-0.8, 0.6), so the negative y asks that
        // the shell is also flipped over when it flies right. For (-3, 4) the turn alone gives
        // (-0.8, -0.6).
        EXPECT_LT(shell.Right().y, 0);
    }
}

}  // namespace
}  // namespace game
