/*
 * Plays whole levels in the game room by scripted shots and taps, and checks outcome, stars, coins
 * and what is on the disk afterwards. Most tests lay out a small field with `Play`, waste balls
 * with `Miss` and stop with `KickUntilDecided` in the frame of the decision. That frame matters
 * because stars are recorded at once while the coins follow about one and a half seconds later.
 * Much of the suite therefore leaves, restarts or copies the game inside that gap and checks that
 * stars and coins still agree.
 */
#include <fstream>
#include <ranges>

#include "engine/formats/files.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/globals.hpp"
#include "game/foundation/player_currency.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/play/ball.hpp"
#include "game/play/hud/game_room_ui.hpp"
#include "game/play/hud/level_info_panel.hpp"
#include "support/level_test.hpp"

namespace game {
namespace {

// These pieces stand on one line, with the player at the left, the rival in the middle and the
// goal at the right, so the shot "5 -9" can serve for both a rival and a goal.
const std::string PLAYER = "{from: Prefabs/Player, at: [-5, -11]}";
const std::string RIVAL = "{from: Prefabs/Enemies/Standard, at: [2, -11]}";
const std::string GOAL = "{from: Prefabs/Props/Goal, at: [5, -11]}";
constexpr auto GOAL_LEVEL = "goldBullets=1\nwinCondition=goal";

class GameRoom : public test::LevelTest {
protected:
    // The shots go off to the left, away from the rival. The short wait leaves the earlier balls
    // still in flight when the next is shot.
    void Miss(int balls) {
        for (int i = 0; i < balls; ++i) Do("shoot -9 0; wait 0.1");
    }
    /// Kicks along the ground, and stops in the frame that decides the level.
    void KickUntilDecided() {
        Do("shoot 5 -9");
        // On a failure ASSERT leaves only this helper, so the calling test still runs its own
        // checks.
        ASSERT_TRUE(RunUntil([&] { return Outcome() != "playing"; }));
    }
};

TEST_F(GameRoom, AWinOutlastsARestartOfTheApp) {
    Start();
    Do("level Standard 1; shoot 5.6 0; wait 3");
    EXPECT_EQ(Outcome(), "won");

    Restart();
    // The app starts with 500 coins and each new star pays 100, so three stars make 800.
    EXPECT_EQ(StateOf("money"), 800);
    EXPECT_EQ(StarsOf(1), 3);
    EXPECT_EQ(UserPreferences::Data().levelsCompleted, 1);
}

class FullDisk : public GameRoom {
protected:
    // Lifts the limit while `dataFolder` still exists: it belongs to a base class, and base parts
    // are destroyed after this body has run.
    ~FullDisk() override { LimitSpaceForTests(dataFolder.Path(), std::nullopt); }

    // Plays from level `from` to level 3; waiting 3 seconds after each decision takes the game
    // past the payment.
    void Win(int from = 1) {
        for (int level = from; level <= 3; ++level) {
            Do(fmt::format("level Standard {}", level));
            KickUntilDecided();
            Do("wait 3");
        }
    }
    static int AllStars() {
        int stars = 0;
        for (int level = 1; level <= 3; ++level) stars += StarsOf(level);
        return stars;
    }
};

TEST_F(FullDisk, AFolderTooSmallForTheSaveKeepsNoWinWithoutItsCoins) {
    // The save and the draft that replaces it do not fit in it together, while the progress files do.
    LimitSpaceForTests(dataFolder.Path(), 64 << 10);
    Play({PLAYER, RIVAL});
    Win();
    Restart();
    // The test does not fix how many wins are kept, only that stars and coins agree: none saved
    // must mean 500 coins, and three stars 800.
    EXPECT_EQ(StateOf("money"), 500 + 100 * AllStars());
    EXPECT_TRUE(log.TakeError("No space left"));
}

TEST_F(FullDisk, TheSpaceKeptInReserveSavesTheWinsOnADiskThatOthersFilled) {
    Play({PLAYER, RIVAL});
    // Once the first level is won, the save has its full length.
    KickUntilDecided();
    Do("wait 3");
    std::uintmax_t used = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
        // Counts whole blocks of 4096 bytes, as files take up room on a disk: 5000 bytes become
        // (5000 + 4095) / 4096 = 2 blocks, or 8192 bytes.
        if (entry.is_regular_file()) used += (entry.file_size() + 4095) / 4096 * 4096;
    }
    // The limit equals what is already in use, so nothing is free for the two wins that follow
    // apart from what the game itself can give up.
    LimitSpaceForTests(dataFolder.Path(), used);
    Win(2);
    Restart();
    EXPECT_EQ(AllStars(), 9);
    // Nine stars at 100 each on top of the starting 500.
    EXPECT_EQ(StateOf("money"), 1400);
    // The copy of the save gives way, as do the files of others.
    EXPECT_TRUE(log.TakeError("userPreferences.dat.copy: No space left"));
    // The main save itself must not have failed. The separate call after it clears other messages
    // about space, which may or may not be there, so its result is not checked.
    EXPECT_FALSE(log.TakeError("userPreferences.dat: "));
    log.TakeError("No space left");
}

TEST_F(GameRoom, AGameCutShortBeforeTheWinIsPaidKeepsNoWinWithoutItsCoins) {
    Play({PLAYER, RIVAL});
    KickUntilDecided();
    // One second lies after the decision and before the payment, which comes between 1.4 and 1.6
    // seconds.
    Do("wait 1");
    // What the disk holds if the phone dies now, before the coins are added.
    const test::TempFolder cutShort;
    std::filesystem::copy(dataFolder.Path(), cutShort.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // The game is closed before the folder is put back, so that nothing it writes while closing
    // can replace the state of the cut.
    Close();
    std::filesystem::copy(cutShort.Path(), dataFolder.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);

    Start();
    // Either result is accepted if it is whole: no star with 500 coins, or three stars with 800.
    EXPECT_EQ(StateOf("money"), 500 + 100 * StarsOf(1));
}

TEST_F(GameRoom, ADamagedSaveGivesWayToItsCopy) {
    Play({PLAYER, RIVAL});
    KickUntilDecided();
    Do("wait 3");
    Close();
    // Written over in place, as a failing disk or another program would.
    std::ofstream(dataFolder.Path() / "userPreferences.dat", std::ios::binary | std::ios::in) << "garbage";

    Start();
    EXPECT_TRUE(log.TakeError("set aside as userPreferences.dat.damaged"));
    EXPECT_EQ(StateOf("money"), 800);
    EXPECT_EQ(StarsOf(1), 3);
    // The second start counts on from the first, so the copy held the run count as well as the
    // win.
    EXPECT_EQ(UserPreferences::Data().gameRuns, 2);
}

TEST_F(GameRoom, MufflesTheMusicUntilThePlayerIsBackInTheMenu) {
    const auto musicCutoff = [] {
        // Searches from the newest voice back, so the track started last wins over older ones.
        // Without a playing track the result is -1, which fails the checks for 0 and for above 0
        // alike.
        const auto playing = std::ranges::find_if(Speakers().voices | std::views::reverse, [](const auto& voice) {
            return !voice.stopped &&
                   (voice.name == "KickOff" || voice.name == "BeachBall" || voice.name == "Floodlights");
        });
        return playing == Speakers().voices.rend() ? -1.0F : playing->mix.lowPassCutoff;
    };
    Start();
    EXPECT_EQ(musicCutoff(), 0);
    Do("level Standard 1");
    EXPECT_GT(musicCutoff(), 0);
    EXPECT_LT(musicCutoff(), 2500);
    Do("tap OnBackToMainMenu");
    WaitForScene("MainMenu");
    EXPECT_EQ(musicCutoff(), 0);
}

TEST_F(GameRoom, BallsLeftMakeTheStarsAndOnlyNewStarsArePaid) {
    struct Attempt {
        int misses, stars, money;
    };
    Play({PLAYER, RIVAL});
    // Each attempt has four balls. The best result so far is 1, 2, 2, 3 and 3 stars, so the
    // payments are 100, 100, 0, 100 and 0: a repeat or a poorer game pays nothing.
    for (const Attempt attempt : {Attempt{3, 1, 600}, {1, 2, 700}, {2, 2, 700}, {0, 3, 800}, {0, 3, 800}}) {
        Do("level Standard 1");
        const int before = StateOf("money");
        Miss(attempt.misses);
        KickUntilDecided();
        EXPECT_EQ(StarsOf(1), attempt.stars);
        // Together with the next wait this pins the payment between 1.4 and 1.6 seconds after the
        // decision, though the stars are recorded already.
        Do("wait 1.4");
        EXPECT_EQ(StateOf("money"), before);
        Do("wait 0.2");
        EXPECT_EQ(StateOf("money"), attempt.money);
    }
}

TEST_F(GameRoom, AWinIsPaidOnceHoweverEarlyTheRoomIsLeft) {
    Play({PLAYER, RIVAL});
    // A reference to a running count, so the later checks see events raised after this line.
    const int& finished = CountOf(GameActions::OnLevelFinished);
    int wins = 0;
    for (const char* way : {"tap OnRestart", "tap OnBackToMainMenu"}) {
        Do(fmt::format("level Standard {}", ++wins));
        KickUntilDecided();
        // The room is left before the coins are due; the three seconds that follow would reveal a
        // second payment at the usual time.
        Do(fmt::format("{}; wait 3", way));
        EXPECT_EQ(StateOf("money"), 500 + 300 * wins) << way;
        EXPECT_EQ(finished, wins) << way;
    }

    // Closing the app in the frame of the decision must pay as well: three wins at 300 each on 500
    // make 1400.
    Do("level Standard 3");
    KickUntilDecided();
    Restart();
    EXPECT_EQ(StateOf("money"), 1400);
}

TEST_F(GameRoom, IsLostWhenTheLastBallIsGoneAndNotBefore) {
    Play({PLAYER, RIVAL});
    const int& lost = CountOf(GameActions::OnLostAmmo);
    // One shot more than the four balls there are: the fifth must neither make a ball nor bring
    // the count below 0. With all four still flying the level stays open, since any of them could
    // yet win it.
    Miss(5);
    EXPECT_EQ(StateOf("ballsLeft"), 0);
    EXPECT_EQ(Do("count BallBehaviour")["count"].Or(0), 4);
    EXPECT_EQ(Outcome(), "playing");

    Do("wait 2");
    EXPECT_EQ(Outcome(), "lost");
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(StarsOf(1), 0);
}

TEST_F(GameRoom, ABallThatGoesWithTheSceneLosesNothing) {
    Play({PLAYER, RIVAL});
    const int& lost = CountOf(GameActions::OnLostAmmo);
    Miss(4);
    // Loading another level removes the flying balls together with their room, which must not
    // count as running out.
    Do("level Standard 2");
    EXPECT_EQ(lost, 0);
}

TEST_F(GameRoom, TheFirstOfTheRefereeAndTheLastRivalToFallDecidesIt) {
    // The ball flies right from x = -5 towards the rival at 2. A referee at -1 is met first and
    // loses the level; one at 5 stands behind the rival and falls too late to change the win.
    for (const auto& [x, outcome] : {std::pair{-1, "lost"}, std::pair{5, "won"}}) {
        Play({PLAYER, RIVAL, fmt::format("{{from: Prefabs/Enemies/Referee, at: [{}, -11]}}", x)});
        Do("shoot 5 -9; wait 4");
        EXPECT_EQ(Outcome(), outcome);
        EXPECT_EQ(StarsOf(1) > 0, Outcome() == "won");
    }
}

TEST_F(GameRoom, AGoalLevelIsWonByEveryGoalAndNotByTheRivals) {
    Play({PLAYER, RIVAL, GOAL, "{from: Prefabs/Props/Goal, at: [-4, 4], angle: 90}"}, GOAL_LEVEL, GameMode::Hard);
    // One kick fells the rival and scores in the near goal. The turned goal at the upper left is
    // still open, so the level goes on.
    Do("shoot 5 -9; wait 2");
    EXPECT_EQ(StateOf("enemies"), 0);
    EXPECT_EQ(StateOf("gates"), 1);
    EXPECT_EQ(Outcome(), "playing");

    Do("shoot -6 4; wait 1.3");
    EXPECT_EQ(Outcome(), "won");
    EXPECT_NE(FindObjectNamed("GoalBanner"), nullptr);
    // The second shot costs one star of the three.
    EXPECT_EQ(StarsOf(1, GameMode::Hard), 2);
}

TEST_F(GameRoom, AGoalCountsEvenIfTheRoomIsLeftBeforeItsBanner) {
    Play({PLAYER, GOAL}, GOAL_LEVEL, GameMode::Hard);
    KickUntilDecided();
    Do("tap OnBackToMainMenu; wait 1");
    EXPECT_EQ(StarsOf(1, GameMode::Hard), 3);
    // The goal is kept and paid in full although the room is left in the frame of the decision:
    // 500 + 300.
    EXPECT_EQ(StateOf("money"), 800);
}

TEST_F(GameRoom, AGrenadeLevelIsWonByTheLastGrenade) {
    // No gold balls leaves the three ordinary ones, here grenades.
    Play({"{from: Prefabs/GrenadePlayer, at: [-5, -11]}", RIVAL}, "goldBullets=0", GameMode::Grenades);
    EXPECT_EQ(FindInScene<GameRoomUIController>()->LevelStatus(), nullptr);
    // Two are thrown away and the last lands by the rival. It is still undecided after 2.5
    // seconds, so an empty stock alone must not lose the level while the grenade is there.
    Do("shoot -20 0; wait 0.1; shoot -20 0; wait 0.1; shoot -1.5 -10; wait 2.5");
    EXPECT_EQ(Outcome(), "playing");
    Do("wait 1");
    EXPECT_EQ(Outcome(), "won");
    EXPECT_EQ(StarsOf(1, GameMode::Grenades), 1);
}

TEST_F(GameRoom, TheHudLeadsOnlyIntoOpenLevelsAndSpendsNoBall) {
    Play({PLAYER, RIVAL});
    // Level 2 is still closed and there is nothing before level 1, so both taps must do nothing,
    // and neither may pass through the button as a shot.
    Do("tap NextLevel; tap PreviousLevel; wait 0.2");
    EXPECT_EQ(StateOf("level"), 1);
    EXPECT_EQ(StateOf("ballsLeft"), 4);

    KickUntilDecided();
    // The win opens level 2 only, so the second tap stays there. With `unlockAll` the next pair
    // reaches 3, the last level, and stops.
    Do("tap NextLevel; wait 1.2; tap NextLevel; wait 1.2");
    EXPECT_EQ(StateOf("level"), 2);
    Globals::instance()->unlockAll = true;
    Do("tap NextLevel; wait 1.2; tap NextLevel; wait 1.2");
    EXPECT_EQ(StateOf("level"), 3);
    Do("tap PreviousLevel; wait 0.1");
    EXPECT_EQ(StateOf("level"), 2);
}

TEST_F(GameRoom, SkippingOpensTheNextLevelAndAfterTheLastTheMenu) {
    Play({PLAYER, RIVAL});
    for (const int next : {2, 3}) {
        GameActions::OnSkipLevel.Rise();
        Do("wait 0.1");
        EXPECT_EQ(StateOf("level"), next);
    }
    GameActions::OnSkipLevel.Rise();
    WaitForScene("MainMenu");
    // Skipped levels earn no coins.
    EXPECT_EQ(StateOf("money"), 500);
}

TEST_F(GameRoom, TheIntroHoldsUpAimingButIsNotShownTwiceInARow) {
    Play({PLAYER, RIVAL});
    // Restarting the same level brings no intro card, so the shot 0.3 seconds later counts and
    // leaves 3 of 4 balls.
    Do("tap OnRestart; wait 0.3; shoot -9 0");
    EXPECT_EQ(FindInScene<LevelInfoPanel>(), nullptr);
    EXPECT_EQ(StateOf("ballsLeft"), 3);

    GameActions::OnPlayNext.Rise();
    // The next level does show its card, and a tap during it must not be taken as a shot.
    Do("wait 0.3; tap 270 300");
    EXPECT_EQ(Named("Number").Get<UiText>().Text(), "2");
    EXPECT_EQ(StateOf("ballsLeft"), 4);
}

TEST_F(GameRoom, TheRowShowsWhatIsLeftOfManyBalls) {
    Play({PLAYER, RIVAL}, "goldBullets=8");
    // Eight gold and three ordinary balls make 11. At most nine icons are shown and the rest
    // becomes a number: with 11 left there are nine and "+2", with 9 the text is empty.
    for (int left = 11; left > 0; --left, Miss(1)) {
        const std::vector<UI_Bullet*> icons = FindAllInScene<UI_Bullet>();
        ASSERT_EQ(icons.size(), std::min(left, 9));
        // The last icon in the row is the ball that goes next: gold ones are used up first, and
        // the final three are ordinary.
        EXPECT_EQ(icons.back()->Object().Get<UiImage>().sprite.Name(), left > 3 ? "BallGold" : "Ball");
        EXPECT_EQ(Named("Surplus").Get<UiText>().Text(), left > 9 ? fmt::format("+{}", left - 9) : "");
    }
}

TEST_F(GameRoom, AMissingLevelLeadsBackToTheMenu) {
    Launch();
    std::string catalogue;
    // Gives the catalogue an entry for level 999, so that the failure comes from the level's own
    // file and not from the catalogue.
    for (int id = 1; id <= 999; ++id) catalogue += fmt::format("[Level_{}]\nworldId=1\nlevelId=1\ngoldBullets=1\n", id);
    Resources::Current().Provide("Catalogues/HardLevelsData.ini", catalogue);

    EXPECT_THROW(Do("level Hard 999"), std::runtime_error);
    EXPECT_TRUE(log.TakeError("LevelsHard/LevelHard999"));
    WaitForScene("MainMenu");
}

TEST_F(GameRoom, TheSameCommandsGiveTheSameGameWhateverCameBefore) {
    const std::vector<std::string> level{PLAYER,
                                         "{from: Prefabs/Enemies/Runner, at: [2, -11]}",
                                         "{from: Prefabs/Enemies/Runner, name: Survivor, at: [3, 6]}",
                                         "{from: Prefabs/Props/Wall, at: [0, 5.5], size: [20, 1]}",
                                         "{from: Prefabs/Props/Wall, at: [7, -3], size: [1, 17], angle: 3}",
                                         "{from: Prefabs/Props/Wall, at: [-7, -3], size: [1, 16]}"};
    // Plays a fixed script and records the scene's clock, the x of `Survivor` and the position of
    // each rigid body. The floats are compared exactly, so the slightest drift in the physics
    // shows.
    const auto playOut = [&] {
        Do("level Standard 2; wait 0.3; shoot 3.21 -9.87; wait 3");
        std::vector<float> trace{static_cast<float>(Time::SinceSceneLoad()), Named("Survivor").Position().x};
        for (const RigidBody* body : FindAllInScene<RigidBody>()) {
            trace.insert(trace.end(), {body->Object().Position().x, body->Object().Position().y});
        }
        return trace;
    };
    Play(level);
    const std::vector<float> first = playOut();
    EXPECT_EQ(StateOf("enemies"), 1);
    EXPECT_EQ(playOut(), first) << "without the intro";

    seed = 77;
    Set("device.screen=411x959");
    Play(level);
    // Leaves behind a game broken off at an odd moment, so that left-over time or bodies would
    // disturb the next run.
    Do("shoot 0 0; wait 0.37; tap OnBackToMainMenu");
    EXPECT_EQ(playOut(), first) << "on another screen, with another seed";
}

TEST_F(GameRoom, EveryShapeOfScreenShowsTheWholeLevel) {
    for (const auto* screen : {"768x1024", "1080x1920", "1080x2520"}) {
        Set(fmt::format("device.screen={}", screen));
        Start();
        Do("level Standard 1");
        const Vec2 seen = Camera::Main()->HalfExtents();
        // The view is at least 8.1 wide and 14.4 high, each measured from the centre. At 768x1024
        // the aspect is 0.75 and the height decides: 14.4 * 0.75 = 10.8. At 1080x2520 that product
        // is about 6.2, so the width stays 8.1 and the view grows taller.
        EXPECT_NEAR(seen.x, std::max(8.1F, 14.4F * Camera::Main()->Aspect()), 0.01) << screen;
        EXPECT_GE(seen.y, 14.4F - 0.01F) << screen;
    }
}

}  // namespace
}  // namespace game
