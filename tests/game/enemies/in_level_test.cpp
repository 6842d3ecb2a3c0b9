/*
 * Plays small levels to their outcome, mostly around the medic, whose pack can bring a fallen
 * rival back. The enemy count may drop to zero while a pack or a returning body is still in the
 * air, and the level must not be won until that is settled.
 */
#include <algorithm>

#include "game/enemies/health_pack.hpp"
#include "support/level_test.hpp"

namespace test {
namespace {

using namespace game;

class EnemiesInALevel : public LevelTest {
protected:
    int Enemies() { return StateOf("enemies"); }

    static constexpr auto PLAYER = "{from: Prefabs/Player, at: [-5.8, -11]}";
    // Both aims depend on where the enemies are placed: 1.5 above the rival's feet and 1 above the
    // medic's.
    static constexpr auto AT_THE_RIVAL = "shoot 1 -9.5";
    static constexpr auto AT_THE_MEDIC = "shoot -4.85 7";

    /// Fells both, the medic while her pack is in the air.
    void FellBoth() {
        Play({PLAYER, "{from: Prefabs/Enemies/Standard, at: [1, -11]}",
              "{from: Prefabs/Enemies/Medic, at: [-4.85, 6], body: Kinematic}"});
        // The 0.6 seconds give the medic time to send her pack before she is hit. She is kinematic
        // and so stays up without a floor.
        Do(fmt::format("{}; wait 0.6; {}", AT_THE_RIVAL, AT_THE_MEDIC));
        ASSERT_TRUE(RunUntil([&] { return Enemies() == 0; }, 1));
        // An assertion in a helper leaves just the helper, so callers wrap it in
        // `ASSERT_NO_FATAL_FAILURE`.
        ASSERT_TRUE(FindInScene<HealthPack>());
        EXPECT_EQ(Outcome(), "playing");
    }
};

TEST_F(EnemiesInALevel, HittingTheRefereeLoses) {
    Play({PLAYER, "{from: Prefabs/Enemies/Referee, at: [0, -11]}", "{from: Prefabs/Enemies/Standard, at: [7, -11]}"});
    EXPECT_EQ(Enemies(), 1);
    // The aim lies beyond the referee at 0, who stands in the way. He is not in the count of 1,
    // which is left as it was.
    Do("shoot 6 -9.5; wait 2");
    EXPECT_EQ(Outcome(), "lost");
    EXPECT_EQ(Enemies(), 1);
}

TEST_F(EnemiesInALevel, ARevivedRivalHasToFallAgain) {
    ASSERT_NO_FATAL_FAILURE(FellBoth());
    Do("wait 3");
    EXPECT_EQ(Enemies(), 1);
    EXPECT_EQ(Outcome(), "playing");
    Do(fmt::format("{}; wait 1", AT_THE_RIVAL));
    EXPECT_EQ(Outcome(), "won");
}

TEST_F(EnemiesInALevel, TheLevelWaitsWhileABodyFliesBackToLife) {
    Play({PLAYER, "{from: Prefabs/Enemies/Standard, at: [1, -11]}",
          "{from: Prefabs/Enemies/Medic, at: [-4.85, 6], body: Kinematic}"});
    Do(AT_THE_RIVAL);
    const auto isComingBack = [] { return std::ranges::any_of(FindAllInScene<Ragdoll2D>(), &Ragdoll2D::IsComingBack); };
    ASSERT_TRUE(RunUntil(isComingBack, 3));
    // With the pack gone, the returning body alone has to hold the win back.
    ASSERT_FALSE(FindInScene<HealthPack>());
    // The medic falls after her pack has landed, while the rival is still in the air.
    Do(AT_THE_MEDIC);
    ASSERT_TRUE(RunUntil([&] { return Enemies() == 0; }, 1));
    ASSERT_TRUE(isComingBack());
    EXPECT_EQ(Outcome(), "playing");

    ASSERT_TRUE(RunUntil([&] { return Enemies() == 1; }, 3));
    Do("wait 0.5");
    EXPECT_EQ(Outcome(), "playing");
    Do(fmt::format("{}; wait 1", AT_THE_RIVAL));
    EXPECT_EQ(Outcome(), "won");
}

TEST_F(EnemiesInALevel, APackThatLosesItsTargetReleasesTheWin) {
    ASSERT_NO_FATAL_FAILURE(FellBoth());
    // The pack is still on its way when its target disappears, and the win follows within 0.1
    // seconds.
    for (auto* ragdoll : FindAllInScene<Ragdoll2D>()) ragdoll->Object().Destroy();
    Do("wait 0.1");
    EXPECT_EQ(Outcome(), "won");
}

}  // namespace
}  // namespace test
