/*
 * Kicks balls and throws grenades in a bare arena and checks their speed, bounces, drawing,
 * lifetime and what they leave behind. Kick and Throw return a handle that turns false when the
 * projectile is gone, so most tests let time run and then ask the handle, the counters and the
 * scene. A ball flies at 35 units a second without slowing, and the expected numbers are worked
 * out from that.
 */
#include "engine/render/line_renderer.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/play/ball_trail.hpp"
#include "support/arena_test.hpp"

namespace game {
namespace {

using Ball = test::ArenaTest;
using Grenade = test::ArenaTest;

TEST_F(Ball, LeavesAWallAsLightLeavesAMirrorAtFullSpeed) {
    Place("{at: [5, 0], BoxCollider: {size: [1, 30]}}");
    const int& ricochets = CountOf(GameActions::OnBallRicochet);
    const auto ball = Kick({0, 0}, {4, 3});
    RunFor(0.25);

    EXPECT_EQ(ricochets, 1);
    // The direction (4, 3) has length 5, so 35 units a second split into 28 and 21. The upright
    // wall turns x around and leaves y alone.
    EXPECT_NEAR(ball->Body().Velocity().x, -28, 0.01);
    EXPECT_NEAR(ball->Body().Velocity().y, 21, 0.01);
    // The wall is 1 wide and centred on x = 5, so its near face is at 4.5.
    EXPECT_NEAR(Named("WallHit").Position().x, 4.5, 0.05);
    // Facing left may be reported as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::abs(Named("WallHit").Angle()), 180, 0.1);
}

TEST_F(Ball, IsDrawnEvenlyAlongItsLineAtSixtyFramesASecond) {
    const Vec2 start{-5, -20};
    const Vec2 direction = Normalized(Vec2(0.3F, 1));
    const auto ball = Kick(start, start + direction);
    // It leaves the foot on the first physics step, which may come a frame late.
    RunFrames(2);
    const double stepped = Time::SinceSceneLoad();
    std::vector<Vec2> drawn;
    // Reads the pose that is drawn, not the body's position, which moves in physics steps.
    for (int frame = 0; frame <= 60; ++frame, RunFrames()) drawn.push_back(ball->Object().DrawnPose().Position());
    ASSERT_NEAR(Time::SinceSceneLoad() - stepped, 50 * Time::PHYSICS_STEP, 0.02);

    // Two physics steps fall on five frames of six: drawn unblended, one frame in six would stand still.
    for (std::size_t frame = 1; frame < drawn.size(); ++frame) {
        SCOPED_TRACE(frame);
        const Vec2 moved = drawn[frame] - drawn[frame - 1];
        // A frame's share of the speed is 35 / 60, about 0.583 units.
        EXPECT_NEAR(Length(moved), 35.0F / 60, 0.01);
        // The distance from the kick's straight line, so blending between steps must not pull the
        // ball sideways.
        EXPECT_NEAR(Cross(direction, drawn[frame] - start), 0, 0.001);
    }
}

TEST_F(Ball, EndsOnItsThirtiethContactOrSoonerOnceBallsAreCalledIn) {
    Place("{at: [3, 0], BoxCollider: {size: [1, 30]}}");
    Place("{at: [-3, 0], BoxCollider: {size: [1, 30]}}");
    const int& ricochets = CountOf(GameActions::OnBallRicochet);
    const int& ends = CountOf(GameActions::OnBulletDestroyed);

    auto ball = Kick({0, 0}, {1, 0});
    // The inner faces are 5 units apart and the ball flies 105 units, so it has made some 21
    // contacts or more. Were each counted twice, it would be past 30 and gone.
    RunFor(3);
    EXPECT_TRUE(ball) << "a head-on bounce counts once";
    ASSERT_TRUE(RunUntil([&] { return !ball; }));
    EXPECT_EQ(ricochets, 30);

    BallBehaviour::DESTROY_BULLETS = true;
    ball = Kick({0, 0}, {1, 0});
    ASSERT_TRUE(RunUntil([&] { return !ball; }));
    // With the flag set before the kick, the ball ends on its third contact: 30 + 3.
    EXPECT_EQ(ricochets, 33);
    EXPECT_EQ(ends, 2);
    // The count of living balls has to come back to zero whichever way a ball ended.
    EXPECT_EQ(*BallBehaviour::BULLETS_EXISTS, 0);
}

TEST_F(Ball, IsGivenUpOnlyWellOutsideTheView) {
    for (const auto& [direction, limit] : {std::pair{Vec2(-1, 0), 14.4F}, std::pair{Vec2(0, 1), 25.6F}}) {
        const auto ball = Kick({0, 0}, direction);
        float reached = 0;
        // Keeps the last distance seen while the ball still existed; the bound of 99 ends the loop
        // if it is never taken away.
        for (; ball && reached < 99; RunFrames()) reached = Length(ball->Object().Position());
        // The ball may be last seen up to one step short of the limit and hardly beyond it: for
        // 14.4 that is between 13.69 and 14.41.
        EXPECT_NEAR(reached, limit - 0.35, 0.36);
    }
}

TEST_F(Ball, TakesAPathChangersDirection) {
    Place(R"({at: [4, 0], BulletPathChanger: {reflectAngle: -45, rotationPart: Arrow},
              children: [{name: Arrow}, {CircleCollider: {radius: 1}}]})");
    const auto ball = Kick({0, 0}, {1, 0});
    RunFor(0.2);
    // The ball comes in at 0 degrees and meets the circle head-on. A plain bounce would send it
    // back at 180, so 135 can only come from the changer.
    EXPECT_NEAR(AngleOf(ball->Body().Velocity()), 135, 0.01);
}

TEST_F(Ball, LeavesItsTrailBehindAndStartsAnother) {
    const auto ball = Kick({0, 0}, {0, 0});
    auto& trails = ball->Object().Get<BallTrailController>();
    const Ref<SceneObject> old = trails.LeaveAliveTrail();
    // The new trail is modelled on the old one, so this has to happen while the old one still
    // exists.
    trails.CreateNewTrailInstance(*old);
    // Noted now, since the old trail will have been destroyed by the time of the comparison.
    const float time = old->Get<TrailRenderer>().time;
    RunFor(2.1);

    EXPECT_FALSE(old);
    EXPECT_EQ(ball->Object().FindChild("grenade_trail")->Get<TrailRenderer>().time, time);
}

TEST_F(Grenade, CountsDownThenPushesWhatIsInReachOnce) {
    PlaceFloor();
    const auto placeCrate = [&](float x) -> RigidBody& {
        return Place(fmt::format("{{at: [{}, 0.5], RigidBody: {{mass: 2}}, BoxCollider: {{}}}}", x)).Get<RigidBody>();
    };
    // One crate is 2 units from the grenade and the other 4, on either side of the blast's reach.
    const RigidBody& near = placeCrate(2);
    const RigidBody& far = placeCrate(-4);
    const auto grenade = Throw({0, 0.5F});

    for (const char* shown : {"3", "2", "1"}) {
        // The readings fall at 0.9, 1.8 and 2.7 s, near the end of each second. The blast then has
        // until 3.05 s.
        RunFor(0.9);
        EXPECT_EQ(Named("Seconds").Get<TextMesh>().Text(), shown);
    }
    ASSERT_TRUE(RunUntil([&] { return !grenade; }, 0.35));
    // A second push would leave it at about 20.
    EXPECT_NEAR(Length(near.Velocity()), 10, 0.1);
    EXPECT_NEAR(Length(far.Velocity()), 0, 0.1);

    // Time for the blast's own objects to clear away, so that nothing is left in the scene.
    RunFor(2);
    EXPECT_EQ(*GrenadeBehaviour::GRENADES_EXISTS, 0);
    EXPECT_EQ(FindInScene<GrenadeCountdown>(), nullptr);
    EXPECT_EQ(FindObjectNamed("GrenadeBlast"), nullptr);
}

TEST_F(Grenade, IsLostWithoutABlastOutsideThePlayArea) {
    const int& ends = CountOf(GameActions::OnBulletDestroyed);
    const auto grenade = Throw({0, 0}, {20, 0});
    // Thrown to the right it spins clockwise, which is the negative sense.
    EXPECT_LT(grenade->Object().Get<RigidBody>().AngularVelocity(), 0);
    RunFor(1);

    // Leaving the area counts as an end like a blast does, so whoever waits for the grenade is
    // told.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(FindInScene<GrenadeCountdown>(), nullptr);
    EXPECT_EQ(FindObjectNamed("GrenadeBlast"), nullptr);
}

}  // namespace
}  // namespace game
