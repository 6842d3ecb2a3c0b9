/*
 * Checks what sets the kinds apart: the runner's course, the suit that takes one ball, the
 * keeper's meals, the coach's board and the referee who is no enemy. The `Medics` tests then
 * follow a body from its fall to its revival. They collect spawned enemies, clear that list after
 * placing the cast and wait for it to fill again, so what it holds then are revivals.
 */
#include "enemy_test.hpp"
#include "game/enemies/enemy_animation.hpp"
#include "game/enemies/health_pack.hpp"
#include "game/enemies/runner_enemy.hpp"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

using EnemyKinds = EnemyTest;

TEST_F(EnemyKinds, RunnersPatrolTheirLine) {
    struct Case {
        const char* keys;
        // `firstMove` is the direction of the first steps: 1 to the right, -1 to the left, 0 for
        // standing still.
        float start, firstMove, left, right;
    };
    for (const Case& line :
         {Case{"runDistance: 4", 0, 1, 0, 4}, Case{"startPercent: 0.5, startMoveDirection: Forward", 2, -1, 0, 4},
          Case{"mirrored: true", 0, -1, -4, 0}, Case{"runDistance: 0", 0, 0, 0, 0}}) {
        SCOPED_TRACE(line.keys);
        const auto runner = PlaceEnemy("Runner", line.keys);
        EXPECT_FLOAT_EQ(runner->Position().x, line.start);
        RunFor(0.5);
        EXPECT_NEAR(runner->Position().x, line.start + line.firstMove * 0.85, 0.05);

        float left = line.start, right = line.start;
        // The extremes are gathered over many frames, so both turning points have to be reached
        // and neither overrun.
        for (int frame = 0; frame < 900; ++frame) {
            RunFrames();
            left = std::min(left, runner->Position().x);
            right = std::max(right, runner->Position().x);
        }
        EXPECT_NEAR(left, line.left, 0.1);
        EXPECT_NEAR(right, line.right, 0.1);
        runner->Destroy();
    }
}

TEST_F(EnemyKinds, TheSuitTurnsTheFirstBallBackWhateverItsTiming) {
    const int& undressed = CountOf(GameActions::OnArmoredGuyUndressed);
    for (int shot = 1; shot <= 14; ++shot) {
        SCOPED_TRACE(shot);
        // Odd shots come from the left and even ones from the right, each 0.05 farther out than
        // the last: -4.05, 4.10, up to 4.70. The ball therefore meets the suit at a slightly
        // different moment within a frame.
        const float from = (shot % 2 ? -1.0F : 1.0F) * (4 + 0.05F * static_cast<float>(shot));
        const auto enemy = PlaceEnemy("Armored");
        const auto ball = Shoot(from, 2);
        // A ball that is turned back moves towards the side it came from, so its speed takes the
        // sign of `from`.
        EXPECT_NEAR(VelocityOf(ball).x, std::copysign(35, from), 0.1);
        EXPECT_EQ(undressed, shot);
        ASSERT_TRUE(enemy);
        enemy->Destroy();
    }

    PlaceEnemy("Armored");
    Shoot();
    RunFor(1);
    EXPECT_THAT(events, IsEmpty());
    // The suit went with the first ball, so the second one kills.
    Shoot();
    EXPECT_THAT(events, ElementsAre("ragdoll", "died", "Bullet"));
}

TEST_F(EnemyKinds, AGrazeLeavesTheSuitOnAndACrateBurstsIt) {
    const int& undressed = CountOf(GameActions::OnArmoredGuyUndressed);
    PlaceEnemy("Armored");
    // At a height of 4 the ball passes without losing speed, and the suit stays whole.
    EXPECT_NEAR(VelocityOf(Shoot(-5, 4)).x, 35, 0.1);
    EXPECT_FALSE(FindObjectNamed("Pieces"));

    DropCrate({0, 7});
    ASSERT_TRUE(RunUntil([&] { return !causes.empty(); }));
    EXPECT_THAT(causes, ElementsAre(DeathCause::OtherObject));
    EXPECT_EQ(Named("Pieces").Children().size(), 6);
    // A suit burst by a crate is no undressing; that signal belongs to balls. The six pieces
    // vanish within a second, but their parent stays.
    EXPECT_EQ(undressed, 0);
    RunFor(1);
    EXPECT_THAT(Named("Pieces").Children(), IsEmpty());
}

TEST_F(EnemyKinds, TheGoalkeeperEatsEveryBallButAnnouncesOnePerMeal) {
    const int& meals = CountOf(GameActions::OnGoalkeeperEatBall);
    const auto keeper = PlaceEnemy("Goalkeeper");
    EXPECT_FALSE(Shoot(5));
    EXPECT_TRUE(keeper->IsMirrored());
    // This ball follows 0.25 seconds after the first, during the same meal: it is eaten but not
    // announced. After another 1.5 seconds a new meal can begin.
    EXPECT_FALSE(Shoot(-5));
    EXPECT_EQ(meals, 1);

    RunFor(1.5);
    EXPECT_FALSE(Shoot(-5));
    EXPECT_FALSE(keeper->IsMirrored());
    EXPECT_EQ(meals, 2);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(EnemyKinds, TheCoachIsSafeFromTheFrontOnly) {
    const int& boardHits = CountOf(GameActions::OnCoachBoardHit);
    // Mirrored, he holds the board to the right, so the balls from 4.1 to 4.7 bounce off it and
    // the one from -5 takes him from behind.
    PlaceEnemy("Coach", "mirrored: true");
    for (int shot = 1; shot <= 7; ++shot) {
        EXPECT_NEAR(VelocityOf(Shoot(4 + 0.1F * static_cast<float>(shot), 2)).x, 35, 0.1);
        EXPECT_EQ(boardHits, shot);
    }
    EXPECT_THAT(events, IsEmpty());
    Shoot(-5);
    EXPECT_THAT(causes, ElementsAre(DeathCause::Bullet));
}

TEST_F(EnemyKinds, AFreeBoardIsAWallThatReportsBalls) {
    const int& boardHits = CountOf(GameActions::OnCoachBoardHit);
    PlaceEnemy("CoachBoard");
    // The crate also lands on the board but must not be reported, so the one hit is the ball's.
    DropCrate({0, 4});
    EXPECT_NEAR(VelocityOf(Shoot()).x, -35, 0.1);
    RunFor(1);
    EXPECT_EQ(boardHits, 1);
}

TEST_F(EnemyKinds, TheRefereeDiesOnceAndIsNoEnemy) {
    const int& spawned = CountOf(GameActions::OnEnemySpawned);
    const int& hostages = CountOf(GameActions::OnHostageDie);
    const int& fouls = CountOf(GameActions::OnJudgeHitWithBall);
    const auto shot = PlaceEnemy("Referee");
    // The first ball is gone after hitting him. The second one survives, as he no longer reacts,
    // and neither it nor the crate adds another hostage.
    EXPECT_FALSE(Shoot());
    DropCrate({0, 7});
    EXPECT_TRUE(Shoot());
    RunFor(2);
    EXPECT_TRUE(shot);
    EXPECT_EQ(hostages, 1);

    const auto crushed = PlaceEnemy("Referee", "at: [-6, 0]");
    DropCrate({-6, 7});
    RunFor(2);
    // A crushed referee leaves the scene, whereas the one who was shot stays in it.
    EXPECT_FALSE(crushed);
    EXPECT_EQ(hostages, 2);
    // Two hostages but one foul, because the crate is not a ball. Neither death is reported as an
    // enemy's.
    EXPECT_EQ(fouls, 1);
    EXPECT_EQ(spawned, 0);
    EXPECT_THAT(events, ElementsAre("ragdoll", "ragdoll"));
}

TEST_F(EnemyKinds, IdleAnimationsTakeTurns) {
    const auto enemy = PlaceEnemy("Standard");
    std::vector<std::string> gestures;
    for (int i = 0; i < 8; ++i) {
        const auto& animator = enemy->Get<Animator>();
        ASSERT_TRUE(RunUntil([&] { return animator.State() != "Idle"; }));
        gestures.push_back(animator.State());
        ASSERT_TRUE(RunUntil([&] { return animator.State() == "Idle"; }));
    }
    // `adjacent_find` reaches the end when no two neighbours are equal, so a gesture may come back
    // later but not twice running.
    EXPECT_EQ(std::ranges::adjacent_find(gestures), gestures.end());
}

class Medics : public EnemyTest {
protected:
    Medics() {
        // Notes every spawn, first placements included, which is why the tests clear the list
        // before they shoot.
        GameActions::OnEnemySpawned.Subscribe(&Listener(),
                                              [this](EnemyController& enemy) { spawned.emplace_back(enemy.Object()); });
    }

    // A kinematic body keeps the medic at a height of 8, above the balls.
    void PlaceMedic(float x) { PlaceEnemy("Medic", fmt::format("at: [{}, 8], body: Kinematic", x)); }

    std::vector<Ref<SceneObject>> spawned;
};

TEST_F(Medics, ReviveTheFallenInOrderAsTheyStood) {
    PlaceMedic(0);
    PlaceEnemy("Mascot", "at: [-4, 0], mirrored: true, scale: 0.8");
    PlaceEnemy("Security", "at: [2, 0]");
    spawned.clear();
    // From -6 the ball gets to about 2.75 and so fells the Mascot at -4 first, then the one at 2.
    // They have to return in that order.
    Shoot(-6);
    ASSERT_TRUE(RunUntil([&] { return spawned.size() == 2; }));
    RunFor(1);

    EXPECT_EQ(spawned[0]->Name(), "Mascot");
    EXPECT_NEAR(spawned[0]->Position().x, -4, 0.01);
    // Mirroring shows as a negative x scale, so the pose holds both the size and the facing.
    EXPECT_EQ(spawned[0]->WorldPose().Scale(), Vec2(-0.8F, 0.8F));
    EXPECT_EQ(spawned[1]->Name(), "Security");
    EXPECT_FALSE(ragdolls.at(0) || ragdolls.at(1));

    // And again: the second life remembers the same pose.
    Shoot(-6);
    // Two deaths from each of the two shots.
    EXPECT_EQ(causes.size(), 4);
    ASSERT_TRUE(RunUntil([&] { return spawned.size() == 3; }));
    EXPECT_EQ(spawned[2]->WorldPose().Scale(), Vec2(-0.8F, 0.8F));
}

TEST_F(Medics, ARevivedRunnerRunsTheCourseThatTheLevelGaveHim) {
    PlaceMedic(-9);
    // He starts 0.4 of the way along 2.5 units from -1, which is x = 0, where `Shoot` aims. His
    // turning points are -1 and 1.5.
    PlaceEnemy("Runner", "at: [-1, 0], runDistance: 2.5, runSpeed: 2.5, startPercent: 0.4");
    spawned.clear();
    Shoot(-6);
    ASSERT_EQ(ragdolls.size(), 1);
    Vec2 landing{};
    ASSERT_TRUE(RunUntil([&] {
        // The body disappears when he revives, so its place is noted for as long as it exists; the
        // last value is the landing.
        if (ragdolls[0]) landing = ragdolls[0]->Object().Position();
        return !spawned.empty();
    }));

    // He comes back where the level stood him, and the body flies there.
    const Ref<SceneObject> runner = spawned[0];
    EXPECT_NEAR(runner->Position().x, 0, 0.01);
    EXPECT_NEAR(landing.x, 0, 0.05);
    float left = runner->Position().x, right = left;
    for (int frame = 0; frame < 360; ++frame) {
        RunFrames();
        left = std::min(left, runner->Position().x);
        right = std::max(right, runner->Position().x);
    }
    EXPECT_NEAR(left, -1, 0.15);
    EXPECT_NEAR(right, 1.5, 0.15);
}

TEST_F(Medics, TwoPacksGiveOneLife) {
    PlaceMedic(0);
    PlaceMedic(-9);
    PlaceEnemy("Standard");
    spawned.clear();
    Shoot();
    ASSERT_TRUE(RunUntil([] { return FindAllInScene<HealthPack>().size() == 2; }));
    // Long enough for both packs to finish. The one that comes too late has to vanish without a
    // second spawn.
    RunFor(5);

    EXPECT_EQ(spawned.size(), 1);
    EXPECT_FALSE(FindInScene<HealthPack>());
}

TEST_F(Medics, APackThatLosesItsTargetEndsAndSaysSo) {
    PlaceMedic(0);
    PlaceEnemy("Standard");
    std::vector<std::size_t> packsLeft;
    HealthPack::OnWasted.Subscribe(&Listener(), [&] { packsLeft.push_back(FindAllInScene<HealthPack>().size()); });
    Shoot();
    ASSERT_TRUE(RunUntil([] { return FindInScene<HealthPack>(); }));
    ragdolls.at(0)->Object().Destroy();
    RunFor(1);
    // One entry means the signal came once, and its 0 means the pack had already left the scene by
    // then.
    EXPECT_THAT(packsLeft, ElementsAre(0));
}

TEST_F(Medics, ReachARagdollThatFlewOutOfView) {
    PlaceMedic(0);
    PlaceEnemy("Standard", "at: [11, 0]");
    spawned.clear();
    Kick({8, 2}, {11, 2});
    RunFor(0.2);
    // Once out of view the body is frozen and no longer simulated, yet the pack still has to find
    // it. He returns to 11, where he was placed.
    ASSERT_TRUE(RunUntil([&] { return !ragdolls.at(0)->Object().Get<RigidBody>().IsSimulated(); }, 1));
    ASSERT_TRUE(RunUntil([&] { return !spawned.empty(); }));
    EXPECT_NEAR(spawned[0]->Position().x, 11, 0.01);
}

TEST_F(Medics, AReviveTakesItsDistanceAndNoneIsFine) {
    for (const float distance : {1.5F, 0.0F}) {
        spawned.clear();
        auto& ragdoll = Place("{from: Prefabs/Enemies/Ragdolls/Standard, at: [0, 0.5], Ragdoll2D: {reviveSpeed: 0.5}}")
                            .Get<Ragdoll2D>();
        // Sets the pose to return to. At a `reviveSpeed` of 0.5, a distance of 1.5 takes 3 seconds
        // and a distance of 0 takes next to none.
        ragdoll.SetStartTRS({distance, 0}, 0, {1, 1});
        const double start = Time::Now();
        ragdoll.Revive();
        // The repeated call must not start a second revival; the 0.2 seconds further down leave
        // time for an extra spawn to show.
        ragdoll.Revive();
        ASSERT_TRUE(RunUntil([&] { return !spawned.empty(); }));
        EXPECT_NEAR(Time::Now() - start, distance * 2, 0.05);
        RunFor(0.2);
        ASSERT_EQ(spawned.size(), 1);
        EXPECT_NEAR(spawned[0]->Position().x, distance, 0.01);
    }
}

}  // namespace
}  // namespace test
