/*
 * Plays the whole campaign as a new player would, going through the menus from mode to mode. Each
 * stored solution is run in the level that the game itself opened after the last win, so a level
 * that is skipped or repeated shows up as a wrong number.
 */
#include "game/foundation/user_preferences.hpp"
#include "game/play/game_mode_data.hpp"
#include "game/play/game_progress.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

struct CampaignTest : test::GameTest {
    /// Declines whatever is offered after a win, until the next level or the menu has loaded.
    void GoOn() {
        // The time since the scene loaded starts over with a new scene, so a value below this one
        // means that the level was left.
        const double wonAt = Time::SinceSceneLoad();
        const auto hasLeft = [wonAt] { return Time::SinceSceneLoad() < wonAt; };
        for (int tries = 0; tries < 60 && !driver->WaitUntil(hasLeft, 0.5); ++tries) {
            for (const PressableButton& button : driver->Buttons()) {
                if (button.name != "Close" && button.name != "Later" && button.name != "Next" &&
                    button.name != "LoseIt")
                    continue;
                driver->Tap(button.pixel);
                // One tap a round, since the tap may change which buttons are there.
                break;
            }
        }
        ASSERT_TRUE(hasLeft());
    }
};

TEST_F(CampaignTest, ANewPlayerWinsEveryLevelInOrderThroughTheMenus) {
    Start();
    for (const GameMode mode : PLAYABLE_MODES) {
        if (mode == GameMode::Standard) {
            Do("wait 1; tap Play");
        } else {
            Do(fmt::format("wait 2; back; wait 2; tap {}Button; wait 1; tap OnLevelPressed", EnumName(mode)));
        }
        WaitForScene("GameRoom");

        int number = 0;
        for (const std::string& solution : StoredSolutions(mode)) {
            SCOPED_TRACE(fmt::format("{} {}", EnumName(mode), ++number));
            driver->AwaitOpening();
            ASSERT_EQ(Do("state")["level"].Or(0), number);
            Do(solution);
            ASSERT_TRUE(driver->WaitUntil([&] { return driver->State()["outcome"].Or(std::string()) == "won"; }, 25));
            // A failed ASSERT inside GoOn only returns from GoOn, so it has to be passed on here.
            ASSERT_NO_FATAL_FAILURE(GoOn());
        }
        ASSERT_EQ(SceneName(), "MainMenu");
    }
    // Each of the 132 solutions must earn the full number of stars.
    EXPECT_EQ(GameProgress::instance()->AcquiredStarsCount(), 132 * GameData::MAX_STARS);
}

}  // namespace
}  // namespace game
