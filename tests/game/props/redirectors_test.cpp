/*
 * Kicks balls and throws grenades at props that bend, carry, stop or destroy them, then judges the
 * prop by the velocity, position or survival of what was sent. Handles to balls and grenades turn
 * false once their object is gone, which several tests use as the result itself. BallPasses runs
 * the simulation for 0.2 seconds, so its calls also advance the timers of moles, blockades and
 * surfaces, and the waits between them are chosen with that in mind.
 */
#include "engine/render/sprite_renderer.hpp"
#include "game/foundation/game_actions.hpp"
#include "support/arena_test.hpp"

namespace game {
namespace {

class RedirectorsTest : public test::ArenaTest {
protected:
    /// Kicks a ball along the x axis, and says whether it gets past the origin.
    static bool BallPasses(float height = 0) {
        const auto ball = Kick({-4, height}, {0, height});
        RunFor(0.2);
        // A ball that was burst or caught on the way counts as stopped.
        if (!ball) return false;
        ball->DestroyBall();
        return ball->Object().Position().x > 1;
    }
};

TEST_F(RedirectorsTest, PathChangerSendsEveryBallAlongItsArrowFromWhereItStruck) {
    Place("{from: Prefabs/Props/PathChanger, turn: 30}");
    const Vec2 strike(0, 0.33F);
    // The shots come from 20 to 160 degrees in steps of 7, and the distance grows with the angle
    // from 3.2 to 4.6, so the ball meets the prop at varying points within a physics step.
    for (float from = 20; from < 165; from += 7) {
        const auto ball = Kick(strike + Direction(from) * (3 + from / 100), strike);
        RunFor(0.25);
        // An upright arrow points to 90 degrees, and a turn of 30 brings it to 90 - 30 = 60.
        EXPECT_NEAR(AngleOf(ball->Body().Velocity()), 60, 0.01) << from;
        // The cross product with a unit direction is the distance from the line through the strike
        // point, so this checks the path as well as the angle.
        EXPECT_NEAR(Cross(ball->Object().Position() - strike, Direction(60)), 0, 0.1) << from;
        ball->DestroyBall();
    }
}

TEST_F(RedirectorsTest, PortalsCarryBallsBothWaysButNotGrenades) {
    Place("{from: Prefabs/Props/Portals, a: [-3, 0], b: [3, 5]}");
    for (const auto& [entry, exit] : {std::pair{Vec2(-3, 0), Vec2(3, 5)}, {Vec2(3, 5), Vec2(-3, 0)}}) {
        // The ball enters half a unit off the portal's centre but has to leave on the exit's
        // centre line, still moving up.
        const auto ball = Kick(entry + Vec2(0.5F, -3), entry + Vec2(0.5F, 0));
        RunFor(0.2);
        EXPECT_NEAR(ball->Object().Position().x, exit.x, 0.001);
        EXPECT_GT(ball->Object().Position().y, exit.y + 2);
        ball->DestroyBall();
    }
    const auto grenade = Throw({-3, 2});
    RunFor(1);
    // A grenade taken by the portal would be at x = 3.
    EXPECT_NEAR(grenade->Object().Position().x, -3, 0.001);
}

TEST_F(RedirectorsTest, PortalWorksAgainAfterABallEndedInsideIt) {
    Place("{from: Prefabs/Props/Portals, a: [0, 0], b: [0, 8]}");
    const auto lost = Kick({-3, 0}, {0, 0});
    // The ball is ended as soon as it appears at the far portal, before it has left it. A portal
    // still waiting for that ball to leave would ignore the next one.
    ASSERT_TRUE(RunUntil([&] { return lost->Object().Position().y > 7; }));
    lost->DestroyBall();
    const auto ball = Kick({-3, 8}, {0, 8});
    RunFor(0.2);
    EXPECT_NEAR(ball->Object().Position().y, 0, 0.001);
}

TEST_F(RedirectorsTest, PrismMirrorsTheCourseAtTheTrueCrossing) {
    struct Case {
        float wall, flight;
        Vec2 through;
        float leaves;
    };
    // A bent course leaves at 2 x wall - flight: a wall at 45 and a flight at 90 give 0. The last
    // two shots fly along the wall or meet its line far out at (0, 7), and keep their course.
    for (const Case& shot : {Case{0, 45, {0, 1}, -45},
                             {0, 0, {0, 1}, 0},
                             {0, 160, {0, 2.1F}, -160},
                             {45, 90, {}, 0},
                             {90, 90, {1, 0}, 90},
                             {0, 90, {0.1F, 0}, 90},
                             {0, 88, {0, 7}, 88}}) {
        SceneObject& prism = Place(fmt::format("{{from: Prefabs/Props/Prism, angle: {}}}", shot.wall));
        const auto ball = Kick(shot.through - Direction(shot.flight) * 7.0F, shot.through);
        RunFor(0.3);
        EXPECT_NEAR(AngleOf(ball->Body().Velocity()), shot.leaves, 0.01) << shot.flight;
        EXPECT_NEAR(Cross(ball->Object().Position() - shot.through, Direction(shot.leaves)), 0, 0.01) << shot.flight;
        ball->DestroyBall();
        prism.Destroy();
    }
}

TEST_F(RedirectorsTest, BlockadeStopsOneBallAndComesBackOnlyIfItMay) {
    Place("{from: Prefabs/Props/Blockade, returns: true, after: 1}");
    Place("{from: Prefabs/Props/Blockade, at: [0, 5], after: 1}");
    // Each blockade falls to its first ball, so a second one at the same height gets through, 1
    // unit above the prop's origin.
    for (const float height : {1, 6}) {
        EXPECT_FALSE(BallPasses(height));
        EXPECT_TRUE(BallPasses(height));
    }
    RunFor(1.1);
    EXPECT_FALSE(BallPasses(1));
    EXPECT_TRUE(BallPasses(6));
}

TEST_F(RedirectorsTest, MoleTakesABallOnlyWhileUpAndAHitRestartsItsCooldown) {
    Place("{from: Prefabs/Props/Mole, delay: 0.5, onTime: 5, offTime: 1}");
    EXPECT_TRUE(BallPasses(1));
    // With the 0.2 seconds of the first shot this makes 0.8, past the delay of 0.5 and well within
    // the 5 seconds up.
    RunFor(0.6);
    const auto ball = Kick({-3, 1}, {0, 1});
    ASSERT_TRUE(RunUntil([&] { return !ball; }, 0.15));
    EXPECT_EQ(Named("Head").Get<SpriteRenderer>().sprite.Name(), "MoleHeadHurt");
    RunFor(0.3);
    EXPECT_GT(Named("MoleHelmet").Position().x, 1);
    EXPECT_TRUE(BallPasses(1));
    // Counted from the hit, 0.3 + 0.2 + 0.8 = 1.3 seconds have passed, more than the offTime of 1,
    // so the mole is up again with its unhurt face.
    RunFor(0.8);
    EXPECT_EQ(Named("Head").Get<SpriteRenderer>().sprite.Name(), "MoleHead");
    EXPECT_FALSE(BallPasses(1));
}

TEST_F(RedirectorsTest, MolesKeepTheirOwnTime) {
    Place("{from: Prefabs/Props/Mole}");
    Place("{from: Prefabs/Props/Mole, at: [0, 5], delay: 0.05}");
    RunFor(0.4);
    EXPECT_FALSE(BallPasses(2.4F));
    EXPECT_FALSE(BallPasses(7.4F));
}

TEST_F(RedirectorsTest, TrampolinesThrowAFallingGrenadeBackUpAndMirrorABall) {
    for (const auto& [name, peak] : {std::pair{"Trampoline", 4.0F}, {"Cushion", 5.5F}}) {
        SceneObject& prop = Place(fmt::format("{{from: Prefabs/Props/{}, width: 5}}", name));
        const auto grenade = Throw({2.2F, 4});
        // The first fall from 4 takes about 0.9 seconds. Waiting it out means that the next
        // downward velocity marks the top of the bounce.
        RunFor(1);
        ASSERT_TRUE(RunUntil([&] { return grenade->Object().Get<RigidBody>().Velocity().y < 0; }));
        EXPECT_NEAR(grenade->Object().Position().y, peak, 0.3) << name;
        grenade->Object().Destroy();

        const auto ball = Kick({-3, 4}, {0, 1});
        RunFor(0.2);
        EXPECT_NEAR(AngleOf(ball->Body().Velocity()), 45, 0.1) << name;
        ball->DestroyBall();
        prop.Destroy();
    }
}

TEST_F(RedirectorsTest, SpikesBurstABallAndSetOffAGrenade) {
    const int& bursts = CountOf(GameActions::OnBallHitSpikes);
    Place("{from: Prefabs/Props/Spikes}");
    const auto ball = Kick({-2, 3}, {0, 0});
    RunFor(0.15);
    EXPECT_FALSE(ball);
    const auto grenade = Throw({0, 2});
    EXPECT_TRUE(RunUntil([&] { return !grenade; }, 2));
    // The grenade's end must not raise the ball's event, so the count stays at one.
    EXPECT_EQ(bursts, 1);
}

TEST_F(RedirectorsTest, TimerMakesASurfaceSolidAndOpenInTurn) {
    Place(R"(children:
  - {from: Prefabs/Props/AppearingSurface, name: Door, size: [1, 4]}
  - {from: Prefabs/Props/Timer, delay: 0.5, onRise: [Door.SetAppear: true], onDown: [Door.ToggleAppear]})");
    // A round lasts 0.2 + 0.8 = 1 second, so the balls start at 0, 1, 2 and 3 seconds, while the
    // timer first rises at 0.5.
    for (const bool open : {true, false, true, false}) {
        EXPECT_EQ(BallPasses(), open);
        RunFor(0.8);
    }
}

TEST_F(RedirectorsTest, ATimerThatRisesAtOnceWorksWhereverItStandsInTheLevel) {
    constexpr auto DOOR = "{from: Prefabs/Props/AppearingSurface, name: Door, size: [1, 4], solid: false}";
    constexpr auto TIMER =
        "{from: Prefabs/Props/Timer, once: true, TimeTrigger: {riseOnStart: true}, onRise: [Door.ToggleAppear]}";
    // The order of the children varies which of the two is set up first. A toggle lost to the
    // door's own setup would leave it open.
    for (const bool timerFirst : {true, false}) {
        SCOPED_TRACE(timerFirst);
        auto& pair = Place(fmt::format("children: [{}, {}]", timerFirst ? TIMER : DOOR, timerFirst ? DOOR : TIMER));
        RunFrames();
        EXPECT_FALSE(BallPasses());
        pair.Destroy();
        RunFrames();
    }
}

TEST_F(RedirectorsTest, GlassRingsForABallAndABoulderThudsOnlyWhenItFalls) {
    const auto& glass = Place("{from: Prefabs/Props/Glass}").Get<AudioSource>();
    EXPECT_FALSE(BallPasses());
    EXPECT_TRUE(glass.IsPlaying());

    PlaceFloor(-5);
    const auto& resting = Place("{from: Prefabs/Props/Boulder, at: [3, -4.05]}").Get<AudioSource>();
    const auto& falling = Place("{from: Prefabs/Props/Boulder, at: [6, -3]}").Get<AudioSource>();
    // Waiting for either sound also catches a resting boulder that thuds too early.
    EXPECT_TRUE(RunUntil([&] { return falling.IsPlaying() || resting.IsPlaying(); }, 1));
    EXPECT_FALSE(resting.IsPlaying());
}

}  // namespace
}  // namespace game
