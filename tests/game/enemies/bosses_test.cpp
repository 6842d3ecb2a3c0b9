/*
 * Sets each boss up in the floored arena and judges him by what becomes of a ball: it flies on,
 * turns back or is gone. `Shoot` aims at x = 0, so a boss is placed, or waited for, where that
 * line meets him. The `Tabrizo` fixture adds a row of electric walls and turns their switching
 * into a short text that can be compared with a pattern.
 */
#include "enemy_test.hpp"
#include "game/enemies/bosses/brisval_boss.hpp"
#include "game/enemies/bosses/ostrel_vannick_boss.hpp"
#include "game/props/electric_wall.hpp"

namespace test {
namespace {

using namespace game;

class Bosses : public EnemyTest {
protected:
    // Runs after each test body, so a test that fells an ordinary enemy has to clear `events`
    // itself before it ends.
    ~Bosses() override { EXPECT_THAT(events, testing::IsEmpty()) << "bosses raise no deaths"; }

    Ref<SceneObject> PlaceBoss(std::string_view name, std::string_view keys = "") {
        return Place(fmt::format("{{from: Prefabs/Bosses/{}, {}}}", name, keys));
    }
};

TEST_F(Bosses, DravenkoDeflectsUntilSomethingHeavyHitsHim) {
    PlaceBoss("Dravenko", "reflectAngle: 90, mirrored: true");
    // From 4.2 the crate lands too gently to matter and he still deflects; the later one from 7
    // ends him, and balls then pass unchanged.
    DropCrate({0.4F, 4.2F});
    RunFor(1);
    // The ball comes in at (35, 0) and leaves at (0, 35): turned by the 90 degrees of
    // `reflectAngle` with its speed kept.
    EXPECT_LT(Distance(VelocityOf(Shoot()), {0, 35}), 0.1);
    EXPECT_LT(Distance(Named("Arrow").Right(), {0, 1}), 0.01);

    RunFor(1);
    DropCrate({-0.4F, 7});
    RunFor(2);
    EXPECT_EQ(log.Count("Dravenko DEAD"), 1);
    EXPECT_LT(Distance(VelocityOf(Shoot()), {35, 0}), 0.1);
}

TEST_F(Bosses, OstrelVannicksBarrierFallsWithHisLastPupil) {
    PlaceBoss("OstrelVannick", "at: [9, 0]");
    // The pupils stand at 4, 8 and 12, and each shot passes one unit above one pupil's feet. The
    // boss at x = 9 is out of reach, since a ball from -5 gets to about 3.75 before `Shoot`
    // returns.
    for (const int y : {4, 8, 12}) PlaceBoss("OstrelVannickPupil", fmt::format("at: [0, {}]", y));
    Shoot(-5, 5);
    Shoot(-5, 9);
    EXPECT_TRUE(FindObjectNamed("Barrier"));
    Shoot(-5, 13);
    EXPECT_FALSE(FindObjectNamed("Barrier"));
    EXPECT_FALSE(FindInScene<OstrelVannickPupil>());
}

TEST_F(Bosses, PupilsRunToTheirMarkOnce) {
    auto& boss = PlaceBoss("OstrelVannick", "at: [9, 0]")->Get<OstrelVannickBoss>();
    const auto left = PlaceBoss("OstrelVannickPupil", "moveDirection: -1, runDistance: 2");
    const auto right = PlaceBoss("OstrelVannickPupil", "runDistance: 3");
    const auto still = PlaceBoss("OstrelVannickPupil", "runDistance: 0");
    RunFrames();
    // The second cue must change nothing. If it started another run, the left pupil would end at
    // -4 instead of -2.
    for (int cue = 0; cue < 2; ++cue) {
        boss.ShowPupils();
        RunFor(2);
        EXPECT_NEAR(left->Position().x, -2, 0.07);
        EXPECT_NEAR(right->Position().x, 3, 0.07);
        EXPECT_EQ(still->Position().x, 0);
    }
}

class Tabrizo : public Bosses {
protected:
    void PlaceWith(std::string_view keys) {
        // The fences start off, so a live one is Tabrizo's doing. They share a root with him,
        // which lets a test remove the whole set at once.
        SceneObject& level = Place(fmt::format(R"(
children:
  - {{from: Prefabs/Props/ElectricFence, name: A, at: [0, 6], startsOff: true}}
  - {{from: Prefabs/Props/ElectricFence, name: B, at: [0, 8], startsOff: true}}
  - {{from: Prefabs/Props/ElectricFence, name: C, at: [0, 10], startsOff: true}}
  - {{from: Prefabs/Bosses/Tabrizo, initialDelay: 1, toggleTime: 1, waitTime: 1, {}}})",
                                               keys));
        walls = level.FindAllInChildren<ElectricWall>();
    }

    /// The walls that are live in each of the next seconds, half-way through it: "-,AB,-".
    std::string Watch(int seconds) const {
        std::string seen;
        for (int second = 0; second < seconds; ++second) {
            // With a delay of 1 and phases of 1 second, the walls switch on whole seconds, so a
            // look half-way through is far from any switch. For walls A and C the looks at 0.5,
            // 1.5 and 2.5 give "-,AC,-". Calls have to begin on a whole second, or nearly so, to
            // keep that margin.
            RunFor(0.5);
            std::string live;
            for (const auto* wall : walls) {
                // The first segment found speaks for the whole wall.
                if (wall->Object().FindInChildren<ElectricWallSegment>()->IsActive()) live += wall->Object().Name();
            }
            seen += (second > 0 ? "," : "") + (live.empty() ? "-" : live);
            RunFor(0.5);
        }
        return seen;
    }

    std::vector<ElectricWall*> walls;
};

TEST_F(Tabrizo, SwitchesHisWallsByHisPattern) {
    for (const auto& [keys, pattern] : {std::pair{"walls: [A, C]", "-,AC,-,AC,-,AC,-,AC"},
                                        {"walls: [A, B, C], tazingType: SEQUENCE", "-,A,-,B,-,C,-,A"},
                                        {"walls: [A, B], tazingType: RANDOM", "-(,[AB],-){3},[AB]"},
                                        {"tazingType: SEQUENCE", "-(,-){7}"}}) {
        PlaceWith(keys);
        EXPECT_THAT(Watch(8), testing::MatchesRegex(pattern)) << keys;
        // The old set has to be gone before the next is placed, because the walls are found by
        // names that repeat.
        walls.front()->Object().Root().Destroy();
        RunFrames();
    }
}

TEST_F(Tabrizo, ABallEndsItOnceTheLiveWallHasHadItsTime) {
    PlaceWith("walls: [B]");
    RunFor(1);
    EXPECT_LT(VelocityOf(Shoot()).x, 0);
    // B goes live at 1 second and the ball strikes him by 1.25. The looks then fall at 1.75, 2.75,
    // 3.75 and 4.75: B finishes its second, and the dash at 3.75, when it would have been live
    // again, shows that he has stopped.
    EXPECT_EQ(Watch(4), "B,-,-,-");
    EXPECT_EQ(log.Count("Tabrizo DEAD"), 1);
}

TEST_F(Tabrizo, HisWallFellsAnEnemy) {
    PlaceWith("walls: [A]");
    Place("{from: Prefabs/Enemies/Standard, at: [0, 4.5], body: Kinematic}");
    // The wall goes live at 1 second, so 0.9 is just before it and the next 0.3 reaches just past
    // it.
    RunFor(0.9);
    EXPECT_THAT(causes, testing::IsEmpty());
    RunFor(0.3);
    EXPECT_THAT(causes, testing::ElementsAre(DeathCause::Laser));
    // Without this the fixture's destructor would fail the test for the enemy's death.
    events.clear();
}

TEST_F(Bosses, QuennelAlternatesUntilHitAndThenLetsBallsBy) {
    // This one has a single spot to alternate between. Nothing is asserted about him; he just has
    // to run alongside the other.
    PlaceBoss("Quennel", "secondSpot: [0, 0], spots: [Spot1], name: Alone, at: [-9, 0]");
    const SceneObject& conjuror = *PlaceBoss("Quennel", "secondSpot: [5, 0]")->FindChild("Conjuror");
    RunFor(1);
    // Looks at 1, 3, 5 and 7 seconds find him at 0, 5, 0 and 5, so at 9 seconds he is back at 0,
    // in the path of the ball.
    for (const float x : {0.0F, 5.0F, 0.0F, 5.0F}) {
        EXPECT_NEAR(conjuror.Position().x, x, 0.01);
        RunFor(2);
    }
    // The ball comes from the right, so a positive speed means it was turned back. The later ball
    // keeps its negative speed although he still stands there.
    EXPECT_GT(VelocityOf(Shoot(5)).x, 0);
    RunFor(5);
    EXPECT_NEAR(conjuror.Position().x, 0, 0.05);
    EXPECT_LT(VelocityOf(Shoot(5)).x, 0);
    EXPECT_EQ(log.Count("Quennel DEAD"), 1);
}

TEST_F(Bosses, EldermossCirclesAtAnEvenSpeedUntilShotDown) {
    const Ref<SceneObject> aviator = PlaceBoss("Eldermoss", "at: [0, 2]")->FindChild("Aviator");
    RunFor(0.1);
    Rect flown{aviator->Position(), aviator->Position()};
    // Sixty steps of 0.5 make 30 units, more than the 24 around the box of 8 by 4 that the flight
    // has to fill, so a full lap is seen.
    for (int i = 0; i < 60; ++i) {
        const Vec2 before = aviator->Position();
        RunFor(0.1);
        EXPECT_NEAR(Distance(before, aviator->Position()), 0.5, 0.03);
        flown = {glm::min(flown.min, before), glm::max(flown.max, before)};
    }
    EXPECT_LT(Distance(flown.min, {-4, 2}) + Distance(flown.max, {4, 6}), 0.1);

    const Vec2 chest = aviator->Position() + Vec2(0, 2);
    const auto ball = Kick(chest - Vec2(3, 0), chest);
    // At 35 units a second the 3 units to the chest take under 0.1 seconds.
    RunFor(0.15);
    EXPECT_FALSE(aviator);
    EXPECT_LT(VelocityOf(ball).x, 0);
}

TEST_F(Bosses, BrisvalBurstsBallsThatGetPastHisBarrier) {
    auto& boss = PlaceBoss("Brisval")->Get<BrisvalBoss>();
    EXPECT_LT(VelocityOf(Shoot()).x, 0);
    boss.DeactivateBarrier();
    // The empty reference means the ball was destroyed. With the barrier up again the ball
    // outlives the shot.
    EXPECT_FALSE(Shoot());
    boss.ActivateBarrier();
    EXPECT_TRUE(Shoot());
}

TEST_F(Bosses, KettrinRunsToOneEndAndSwallowsBalls) {
    // The cases without a `runDistance` rely on the prefab's 4, and `Backwards` from the far end
    // brings him to 0.
    for (const auto& [keys, end] : {std::pair{"runDistance: 3", 3},
                                    {"startPercent: 1", 4},
                                    {"startPercent: 1, startMoveDirection: Backwards", 0},
                                    {"runDistance: 0", 0}}) {
        SCOPED_TRACE(keys);
        const auto shark = PlaceBoss("Kettrin", keys);
        RunFor(3);
        EXPECT_NEAR(shark->Position().x, end, 0.01);
        // From -3 the ball gets to about 5.75 and so crosses the end at 4 too; from -5 it would
        // stop near 3.75.
        EXPECT_FALSE(Shoot(-3));
        shark->Destroy();
    }
}

TEST_F(Bosses, MorwickTurnsAtHisConesAndStopsAtTheLure) {
    const auto pen = PlaceBoss("Morwick");
    const SceneObject& zombie = Named("Zombie");
    for (const float side : {1.0F, -1.0F, 1.0F}) {
        // Multiplying by the side lets one comparison serve both ends: at the left end -2 * -1
        // gives 2.
        EXPECT_TRUE(RunUntil([&] { return zombie.Position().x * side > 1.95; }, 2.3));
    }
    pen->FindChild("Plenshaw")->SetActive(true);
    RunFor(4);
    EXPECT_NEAR(zombie.Position().x, -0.8, 0.1);
    EXPECT_NEAR(zombie.Position().y, 0, 0.01);
    // The lure is used up once he has reached it.
    EXPECT_FALSE(pen->FindChild("Plenshaw"));
}

TEST_F(Bosses, ABallStopsMorwick) {
    PlaceBoss("Morwick");
    EXPECT_LT(VelocityOf(Shoot()).x, 0);
    // Read after the hit, so the later check measures drift from where he was stopped.
    const float x = Named("Zombie").Position().x;
    RunFor(2);
    EXPECT_NEAR(Named("Zombie").Position().x, x, 0.02);
    EXPECT_EQ(log.Count("Morwick DEAD"), 1);
}

}  // namespace
}  // namespace test
