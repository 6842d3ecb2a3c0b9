/*
 * Plays bonus stages in a scene built for the test and checks what they pay, which static limits
 * they lift and after which levels they come. `Open` starts the app and then calls `Load`; a test
 * that must change static state in between calls the two steps itself.
 */
#include "game/play/ball.hpp"
#include "game/play/bonus/bonus_game_controller.hpp"
#include "game/props/rocket.hpp"
#include "support/level_test.hpp"

namespace game {
namespace {

class BonusStage : public test::LevelTest {
protected:
    void Open(int index) {
        Start();
        Load(index);
    }
    // Provides the scene text under the path that `LoadScene` then reads, so it has to come first.
    // Index 0 picks LevelBonus1 and 1 picks LevelBonus2; the doubled braces are fmt's escape for
    // single ones in the text.
    void Load(int index) {
        Provide("Scenes/Bonus", fmt::format(R"(
from: Prefabs/Bonus/BonusRoom
overrides:
  Controller:
    BonusGameController:
      bonusLevelsLibrary: {{levelIndexToSpawn: {}, bonusLevelsList: [LevelsBonus/LevelBonus1, LevelsBonus/LevelBonus2]}}
)",
                                            index));
        LoadScene("Bonus");
        Do("wait 1.2");
    }
};

TEST_F(BonusStage, PaysTheCoinsThatTheBallTouchedWhenItIsGone) {
    struct Stage {
        const char* shot;
        int leastCoins;
    };
    int index = 0;
    for (const Stage stage : {Stage{"shoot 5.45 -5.63", 14}, Stage{"shoot -1.3 -3.5", 8}}) {
        Open(index++);
        // Read anew for each stage, since the second starts with what the first has paid.
        const int money = StateOf("money");
        const auto coins = FindAllInScene<CollectibleCoinBehaviour>().size();
        Do(stage.shot);
        ASSERT_TRUE(RunUntil([] { return !FindInScene<BonusGameController>()->ActionsAllowed(); }, 20));

        // Touched coins leave the scene, so the difference between the two counts is what the
        // plank must show and the balance must gain.
        const int collected = static_cast<int>(coins - FindAllInScene<CollectibleCoinBehaviour>().size());
        EXPECT_GE(collected, stage.leastCoins);
        EXPECT_EQ(Named("Plank").FindInChildren<UiText>()->Text(), std::to_string(collected));
        Do("wait 1.9");
        EXPECT_EQ(FindInScene<CoinTrail>(), nullptr);
        Restart();
        EXPECT_EQ(StateOf("money"), money + collected);
    }
}

TEST_F(BonusStage, StartsWithTheEndOfLevelLimitsOnBallsAndRocketsLifted) {
    Start();
    // Both flags are static and outlive a scene, so they are raised before the load to show that
    // the bonus room clears them.
    BallBehaviour::DESTROY_BULLETS = true;
    RocketBehaviour::DESTROY_ROCKETS = true;
    Load(0);
    EXPECT_FALSE(*BallBehaviour::DESTROY_BULLETS);
    EXPECT_FALSE(*RocketBehaviour::DESTROY_ROCKETS);
}

TEST_F(BonusStage, FollowsTheTenthAndTwentiethLevelsWhileThereAreStages) {
    Start();
    const auto library = LoadAsset<BonusLevelsLibrary>("Settings/BonusLevels");
    // The result is optional: a level with no stage after it gives nullopt, which is distinct from
    // a stage id of 0.
    EXPECT_EQ(library->GetBonusLevelIdBasedOnLevelData({.worldId = 1, .levelId = 10}), 1);
    EXPECT_EQ(library->GetBonusLevelIdBasedOnLevelData({.worldId = 1, .levelId = 15}), std::nullopt);
    EXPECT_EQ(library->GetBonusLevelIdBasedOnLevelData({.worldId = 1, .levelId = 20}), std::nullopt);
}

}  // namespace
}  // namespace game
