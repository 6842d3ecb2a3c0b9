/*
 * Fells enemies by ball, crate, grenade, laser, a neighbour's body and a fall out of view, and
 * compares the recorded events in their exact order. A usual death reads ragdoll, died, cause,
 * while leaving the view puts the ragdoll last. The `Ragdolls` tests then look at the bodies
 * themselves: whether their joints hold, whether they settle, and whether they can be reset.
 */
#include "enemy_test.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "game/enemies/enemies_shot_with_one_bullet.hpp"
#include "game/props/explodable.hpp"
#include "game/props/laser_effector.hpp"

namespace test {
namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using Deaths = EnemyTest;

TEST_F(Deaths, StandingCharactersStayPutAndAlive) {
    std::vector<std::pair<Ref<SceneObject>, float>> standing;
    float x = -11;
    for (const char* kind : {"Standard", "Security", "Mascot", "Coach", "Medic", "Goalkeeper", "Armored", "Referee"}) {
        // The eight stand 2.5 apart, from -8.5 to 9, and those right of the middle are mirrored.
        // Runners are left out, as they would not stay put.
        x += 2.5F;
        standing.emplace_back(PlaceEnemy(kind, fmt::format("at: [{}, 0], mirrored: {}", x, x > 0)), x);
    }
    RunFor(30);

    EXPECT_THAT(events, IsEmpty());
    for (const auto& [character, place] : standing) {
        EXPECT_NEAR(character->Position().x, place, 0.001) << character->Name();
        EXPECT_NEAR(character->Position().y, 0, 0.03) << character->Name();
    }
}

TEST_F(Deaths, ABallFellsEachPlainKindAndFliesOn) {
    for (const char* kind : {"Standard", "Security", "Mascot", "Runner", "Medic"}) {
        SCOPED_TRACE(kind);
        events.clear();
        const auto enemy = PlaceEnemy(kind);
        const auto ball = Shoot();

        // An exact list, so a second death or ragdoll from the same ball would fail it too.
        EXPECT_THAT(events, ElementsAre("ragdoll", "died", "Bullet"));
        EXPECT_FALSE(enemy);
        EXPECT_NEAR(VelocityOf(ball).x, 35, 0.1);
        EXPECT_GT(ragdolls.back()->Object().Position().x, 0.3);
        // The body is removed so that it can't touch the next enemy, who is placed on the same
        // spot.
        ragdolls.back()->Object().Destroy();
    }
    // `StartsWith("Death")` does not match "BigDeath", so the two counts together cover the five
    // kills.
    EXPECT_THAT(Speakers().Played(), Contains(StartsWith("Death")).Times(4));
    EXPECT_THAT(Speakers().Played(), Contains(StartsWith("BigDeath")).Times(1));
}

TEST_F(Deaths, OneBallCountsItsKillsAndOnlyHighOnesAreHeadshots) {
    const int& headshots = CountOf(GameActions::OnEnemyHeadshot);
    PlaceEnemy("Standard", "at: [-3, 0]");
    PlaceEnemy("Standard", "at: [1, 0]");
    const auto ball = Shoot();
    // The tally lives on the ball itself: it starts at -5, passes -3 and 1, and counts both.
    EXPECT_EQ(ball->Object().Get<EnemiesShotWithOneBullet>().Kills(), 2);
    EXPECT_EQ(headshots, 0);

    PlaceEnemy("Standard", "at: [-7, 0]");
    // The enemies above were hit at a height of 1; at 2.5 the ball meets the head.
    Shoot(-10, 2.5F);
    EXPECT_EQ(headshots, 1);
}

TEST_F(Deaths, TwoCratesAtOnceKillOnceAndAGentleOneNotAtAll) {
    PlaceEnemy("Standard");
    const auto survivor = PlaceEnemy("Standard", "at: [7, 0]");
    // The crates are 0.4 wide with centres 0.5 apart, so they come down side by side and reach him
    // together. The one at 7 falls from 3.6 and must not kill.
    DropCrate({-0.25F, 6});
    DropCrate({0.25F, 6});
    DropCrate({7, 3.6F});
    RunFor(1.5);

    EXPECT_THAT(events, ElementsAre("ragdoll", "died", "OtherObject"));
    EXPECT_TRUE(survivor);
}

TEST_F(Deaths, ARagdollBowlsItsNeighbourOver) {
    PlaceEnemy("Standard");
    PlaceEnemy("Goalkeeper", "at: [1.8, 0]");
    Shoot();
    RunFor(0.5);
    // Balls alone don't kill a goalkeeper, so the second cause has to come from the flying body.
    EXPECT_THAT(causes, ElementsAre(DeathCause::Bullet, DeathCause::OtherEnemy));
}

TEST_F(Deaths, ARagdollSparesWhoeverStandsWellAway) {
    const auto referee = PlaceEnemy("Referee", "at: [6, 0]");
    for (const float height : {0.5F, 1.2F, 2.0F, 2.8F}) {
        for (const float slope : {0.0F, -0.5F, -2.0F}) {
            PlaceEnemy("Standard");
            // The start is chosen so that the path goes through x = 0 at the wanted height. For
            // height 0.5 and slope -2 the ball falls from (-2, 4.5) to (0, 0.5).
            const auto ball = Kick({-2, height - 2 * slope}, {0, height});
            ASSERT_TRUE(RunUntil([&] { return !ragdolls.empty(); }, 1));
            // With the ball gone, nothing but the ragdoll can reach the referee.
            ball->Object().Destroy();
            RunFor(3);
            ASSERT_TRUE(referee) << height << " high at a slope of " << slope;
            ragdolls.front()->Object().Destroy();
            // The next round waits for this list to fill, so a leftover entry would end that wait
            // at once.
            ragdolls.clear();
        }
    }
}

TEST_F(Deaths, AGrenadeKillsByItsBlastAndNotByItsFall) {
    PlaceEnemy("Standard");
    Throw({0.1F, 6});
    // The grenade comes down on him during this time and must not hurt him by its weight.
    RunFor(1.5);
    EXPECT_THAT(events, IsEmpty());

    Throw({-1, 0.5F});
    RunFor(3.1);
    EXPECT_THAT(events, ElementsAre("ragdoll", "died", "Explosion"));
}

TEST_F(Deaths, ALaserKillsAndTheDeadIgnoreWhateverFollows) {
    const auto enemy = PlaceEnemy("Armored");
    enemy->Get<LaserEffector>().OnLaserEnter(false);
    enemy->Get<LaserEffector>().OnLaserEnter(true);
    // A blast and a ball follow the laser. Neither may add a second death, and the ball must not
    // count as undressing a dead man.
    enemy->Get<Explodable>().OnExplosion({100, 0});
    const int& undressed = CountOf(GameActions::OnArmoredGuyUndressed);
    Shoot(-1.5F);

    EXPECT_THAT(events, ElementsAre("ragdoll", "died", "Laser"));
    EXPECT_EQ(undressed, 0);
}

TEST_F(Deaths, LeavingTheViewKillsFirstAndLeavesAFrozenRagdoll) {
    // Without a floor he falls until he is out of view.
    Named("Floor").Destroy();
    PlaceEnemy("Standard");
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
    EXPECT_THAT(events, ElementsAre("died", "OutOfCamera", "ragdoll"));

    const Vec2 place = ragdolls.at(0)->Object().Position();
    // For a camera size of 10, say, the body would stop near 1 - 15 = -14.
    EXPECT_NEAR(place.y, 1 - 1.5 * Camera::Main()->orthographicSize, 0.5);
    RunFor(1);
    // Compared exactly, because a frozen body may not creep at all.
    EXPECT_EQ(ragdolls.at(0)->Object().Position(), place);
}

using Ragdolls = EnemyTest;

TEST_F(Ragdolls, HoldTogetherUnderBlastsAndComeToRest) {
    // The two walls keep the bodies inside the arena, where they can come to rest on the floor.
    Place("{at: [7, 10], BoxCollider: {size: [1, 20]}}");
    Place("{at: [-7, 10], BoxCollider: {size: [1, 20]}}");
    for (int blast = 0; blast < 12; ++blast) {
        SCOPED_TRACE(blast);
        const bool mirrored = blast % 2;
        // Twelve steps of 30 degrees send the blasts all the way round, with every other body
        // mirrored.
        const Vec2 force = Direction(30.0F * static_cast<float>(blast)) * 9000.0F;
        PlaceEnemy("Standard", fmt::format("mirrored: {}", mirrored))->Get<Explodable>().OnExplosion(force);
        SceneObject& ragdoll = ragdolls.back()->Object();
        EXPECT_EQ(ragdoll.WorldPose().IsMirrored(), mirrored);

        std::vector<std::pair<SceneObject*, Vec2>> joints;
        for (const auto* hinge : ragdoll.FindAllInChildren<HingeJoint>()) {
            // The joints' local positions as built are the measure; any later distance from them
            // is a limb pulled out of place.
            joints.emplace_back(&hinge->Object(), hinge->Object().LocalPosition());
        }
        ASSERT_EQ(joints.size(), 9);
        float widestGap = 0;
        for (int frame = 0; frame < 900; ++frame) {
            // A second blast, from underneath, drives every bone its own way.
            if (frame == 240) {
                for (auto* bone : ragdoll.FindAllInChildren<RigidBody>()) {
                    // The centre lies 0.2 below the floor under the ragdoll, so bones above the
                    // floor are pushed upwards and away from each other.
                    const Vec2 offset = bone->Object().Position() - Vec2(ragdoll.Position().x, -0.2F);
                    bone->AddForce(Normalized(offset) * 5000.0F, ForceMode::Impulse);
                }
            }
            RunFrames();
            for (const auto& [bone, joint] : joints)
                widestGap = std::max(widestGap, Distance(bone->LocalPosition(), joint));
        }
        EXPECT_LT(widestGap, 0.1);
        for (const auto* bone : ragdoll.FindAllInChildren<RigidBody>()) {
            EXPECT_LT(Length(bone->Velocity()), 0.05) << bone->Object().Name();
            EXPECT_GT(bone->Object().Position().y, -0.05) << bone->Object().Name();
        }
        ragdoll.Destroy();
    }
}

TEST_F(Ragdolls, DisablingOnePutsItBackTogetherAndItCanFallAgain) {
    auto& ragdoll =
        Place("{from: Prefabs/Enemies/Ragdolls/Coach, at: [0, 5], Ragdoll2D: {enableOnStart: true}}").Get<Ragdoll2D>();
    // Read before any frame has run, while the body still has its built pose.
    const Vec2 head = Named("Head").Position();
    RunFor(2);
    EXPECT_LT(Named("Head").Position().y, 2);

    ragdoll.DisableRagdoll();
    // The second that passes also shows that a disabled body hangs where it was put and does not
    // fall.
    RunFor(1);
    EXPECT_LT(Distance(Named("Head").Position(), head), 0.001);

    ragdoll.EnableRagdoll();
    RunFor(2);
    EXPECT_LT(Named("Head").Position().y, 2);
}

TEST_F(Ragdolls, PreloadedCopiesNeverMove) {
    Place("{from: Prefabs/Enemies/Parts/Services}");
    PlaceEnemy("Standard");
    RunFor(1);
    const auto copies = FindAllInScene<Ragdoll2D>();
    // The eight copies come with the services; an enemy placed beside them must neither add one
    // nor move any.
    EXPECT_EQ(copies.size(), 8);
    for (const auto* copy : copies) EXPECT_EQ(copy->Object().Position(), Vec2(-10000, -10000));
}

}  // namespace
}  // namespace test
