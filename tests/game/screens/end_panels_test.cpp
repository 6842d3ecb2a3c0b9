/*
 * Plays whole games through the driver's text commands and checks the panels that follow a win or
 * a loss: coins, stars, skins, ads, ratings and the level strip. StartGame swaps in levels that
 * one straight kick wins, then the helpers win or lose one, and the test taps buttons and reads
 * the level, the saved data or the sounds played. Settings given through Set come before
 * StartGame. User data and progress are shared singletons, so tests arrange them after the start
 * and use Restart to see what was saved.
 */
#include "desktop/services/desktop_device.hpp"
#include "desktop/services/placeholder_ads.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "game/foundation/globals.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/meta/skins_manager.hpp"
#include "game/play/game_progress.hpp"
#include "game/screens/extra_money_panel.hpp"
#include "game/screens/game_end_permissions.hpp"
#include "game/screens/level_progress_strip.hpp"
#include "game/screens/win_panel.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using testing::ElementsAre;

// StartOneWinFromTheSecondSkin unlocks this one beforehand, so that the offer moves on to the
// next.
constexpr auto FIRST_STAR_SKIN = "Hair_skin070";
/// The first that costs an ad.
constexpr auto SECOND_STAR_SKIN = "Ball_skin055";

class EndPanelsTest : public test::GameTest {
protected:
    /// The first two levels, and a hard one of one gold ball, are one straight kick, whatever the game's own are.
    void StartGame() {
        Start();
        for (const auto* level : {"Levels/Level1", "Levels/Level2", "LevelsHard/LevelHard17"})
            ProvideOneKickLevel(level);
    }

    static std::string TextOf(std::string_view name) { return Named(name).FindInChildren<UiText>()->Text(); }
    static std::string Pose() { return Named("CharacterView").FindInChildren<SkeletonAnimation>()->AnimationName(); }
    // Counts fullscreen ads since the service began, so tests compare running totals.
    static int InterstitialsShown() {
        return Service<desktop::PlaceholderAds>(&platform::Platform::ads).TimesShown(platform::AdSize::Fullscreen);
    }
    int Level() { return driver->State()["level"].Or(0); }
    std::string Outcome() { return driver->State()["outcome"].Or(""); }
    // Looks the name up among the buttons that the driver reports, so an object that exists but is
    // not listed there counts as out of reach.
    bool CanTap(std::string_view name) {
        return std::ranges::count(driver->Buttons(), name, &PressableButton::name) > 0;
    }

    /// Runs until the panel has just been made.
    void WinFirstLevel() {
        Do("level Standard 1; shoot 2 -9.5");
        // A failed ASSERT leaves this helper but not the test that called it. Waits in the tests
        // are counted from the moment this returns.
        ASSERT_TRUE(RunUntil([] { return FindInScene<UI_WinPanel>() != nullptr; }));
    }
    void LoseFirstLevel() {
        Do("level Standard 1");
        // The shots go wide until the level is lost. The limit of ten keeps a level that never
        // ends from hanging the test.
        for (int shots = 0; shots < 10 && Outcome() == "playing"; ++shots) Do("shoot -8 0; wait 2");
        Do("wait 1");
    }
    /// The first win will then reach the first star skin.
    void StartOneWinFromASkin() {
        StartGame();
        // Three levels at 3 make 9 stars, and a flawless win of level 1 brings them to 12.
        for (const int level : {2, 3, 4}) GameProgress::instance()->SetProgress(GameMode::Standard, level, 3);
    }
    void StartOneWinFromTheSecondSkin() {
        StartGame();
        // Eleven levels at 3 make 33 stars, so the next flawless win gives 36.
        for (int level = 2; level <= 12; ++level) GameProgress::instance()->SetProgress(GameMode::Standard, level, 3);
        SkinsManager::instance()->UnlockSkin(*SkinsManager::instance()->GetSkinData(FIRST_STAR_SKIN), true);
    }
};

TEST_F(EndPanelsTest, ANewPlayerTapsThroughTheFirstLevelToTheSecond) {
    // Consent has to be withdrawn before the start, since the first tap is on the panel that asks
    // for it.
    adConsentGiven = false;
    StartGame();
    Do("wait 1; tap Accept; wait 1; tap OnPlayButtonPressed; wait 2; shoot 2 -9.5");
    // The shot before the tutorial is confirmed must produce no ball, and the same shot wins
    // afterwards.
    EXPECT_EQ(driver->Count("BallBehaviour"), 0) << "the tutorial holds the level";
    Do("tap OnOkButtonPressed; wait 0.5; shoot 2 -9.5; wait 5");
    EXPECT_EQ(TextOf("Coins"), "+ 300");
    EXPECT_EQ(TextOf("Percent"), "25%");
    EXPECT_THAT(Speakers().Played(), testing::IsSupersetOf({"Win", "Star1", "Star2", "Star3"}));
    EXPECT_FALSE(CanTap("Claim"));
    EXPECT_TRUE(CanTap("ExitButton"));
    Do("tap Next; wait 0.5");
    EXPECT_EQ(Level(), 2);
}

TEST_F(EndPanelsTest, ALossIsWhistledOffAndGroanedAtOnce) {
    StartGame();
    LoseFirstLevel();
    // Takes a copy of the sound log, so the three counts below look at the same moment.
    const std::vector<std::string> played = Speakers().Played();
    EXPECT_EQ(std::ranges::count(played, "FinalWhistle"), 1);
    EXPECT_EQ(std::ranges::count(played, "CrowdGroan"), 1);
    EXPECT_EQ(std::ranges::count(played, "Lose"), 0) << "the sad horn is the referee's panel's";
}

TEST_F(EndPanelsTest, ALostLevelIsRestartedOrSkippedForAnAdWatchedToItsEnd) {
    Set("ads.interstitial=true");
    StartGame();
    LoseFirstLevel();
    Do("tap Retry; wait 2");
    EXPECT_EQ(Outcome(), "playing");
    EXPECT_EQ(InterstitialsShown(), 0);

    LoseFirstLevel();
    // Closing the ad after a second earns nothing, and the level stays at 1. Left alone for 4
    // seconds, the second ad runs to its end and the skip is granted.
    Do("tap Skip; wait 1; tap CloseAd; wait 1");
    EXPECT_EQ(Level(), 1);
    Do("tap Skip; wait 4");
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(UserPreferences::Data().levelsCompleted, 1);
    // Both losses count as completed games, while the retry and the skip add none.
    EXPECT_EQ(UserPreferences::Data().completedGamesNumber, 2);

    // The ad that was watched spares the player one interstitial.
    Do("level Standard 2; tap OnRestart; wait 2; level Standard 2");
    EXPECT_EQ(InterstitialsShown(), 0);
    Do("tap OnRestart");
    EXPECT_EQ(InterstitialsShown(), 1);
}

TEST_F(EndPanelsTest, TheGateHoldsARestartUntilTheAdClosesUnlessAdsWereRemoved) {
    Set("ads.interstitial=true");
    StartGame();
    Do("level Standard 2");
    // The reference turns false when the level's objects are destroyed, which shows whether the
    // restart has really happened.
    const Ref<SceneObject> room = Named("Controller");
    Do("tap OnRestart; wait 2");
    EXPECT_TRUE(room);
    Do("tap CloseAd; wait 2");
    EXPECT_FALSE(room);

    UserPreferences::Data().adsDisabled_IAP = true;
    Do("tap PreviousLevel; wait 0.2");
    EXPECT_EQ(Level(), 1);
    // The total is still the one ad from before the purchase flag was set.
    EXPECT_EQ(InterstitialsShown(), 1);
}

TEST_F(EndPanelsTest, NextIsLockedUntilTheInterstitialAfterAWinHasCome) {
    Set("ads.interstitial=true");
    StartGame();
    WinFirstLevel();
    Do("wait 1.8");
    // The panel is 1.8 seconds old here and the ad is still to come. Leaving now would carry it
    // into the next level.
    EXPECT_FALSE(CanTap("Next"));
    Do("wait 1.5; tap CloseAd; wait 0.1; tap Next; wait 0.2");
    EXPECT_EQ(Level(), 2);
}

TEST_F(EndPanelsTest, TheSeventhGameAsksForARating) {
    Set("links.rateApp=https://example.org/rate");
    StartGame();
    // From 5, the win makes the sixth game and asks nothing, and the loss makes the seventh and
    // brings up the panel.
    UserPreferences::Data().completedGamesNumber = 5;
    WinFirstLevel();
    Do("wait 2");
    EXPECT_EQ(driver->Count("RateAppPanelController"), 0);
    LoseFirstLevel();
    // The rating panel lies over the loss panel, so Retry is out of reach until it has been
    // answered.
    EXPECT_FALSE(CanTap("Retry"));
    Do("tap Rate; wait 0.5; tap Retry");
    EXPECT_THAT(Service<desktop::DesktopDevice>(&platform::Platform::device).OpenedUrls(),
                ElementsAre("https://example.org/rate"));
    // Starting anew shows that the answer and the count were saved and not just held in memory.
    Restart();
    EXPECT_TRUE(UserPreferences::Data().gameRated);
    EXPECT_EQ(UserPreferences::Data().rateAppsShowed, 1);
}

TEST_F(EndPanelsTest, WithoutTheStoresAddressNoRatingIsAskedForOrRecorded) {
    StartGame();
    // The loss makes this the seventh game, when a rating would be due if there were an address to
    // open.
    UserPreferences::Data().completedGamesNumber = 6;
    LoseFirstLevel();
    EXPECT_EQ(driver->Count("RateAppPanelController"), 0);
    EXPECT_EQ(UserPreferences::Data().rateAppsShowed, 0);

    // Opens the panel past the rule, to show that even a tap on Rate records nothing. The saved
    // file is read directly for that.
    GameEndPermissions::ShowRateAppPanel();
    Do("wait 0.5; tap Rate; wait 0.5");
    EXPECT_FALSE(UserPreferences::LoadFromFile().gameRated);
}

TEST_F(EndPanelsTest, TheRateRule) {
    Set("links.rateApp=https://example.org/rate");
    StartGame();
    struct Case {
        int games, showed, frequency;
        bool rated, due;
    };
    // With a frequency of 20, a rating is due at 7 + 20 = 27 and 7 + 60 = 67 games but not at 8.
    // The count 87 = 7 + 80 would fit too, but four panels have been shown by then. A frequency of
    // 0 asks at 7 and not at 27, and -1 asks at 9 but not at 6.
    for (const Case& c : {Case{8, 0, 20, false, false}, Case{27, 1, 20, false, true}, Case{27, 1, 20, true, false},
                          Case{67, 3, 20, false, true}, Case{87, 4, 20, false, false}, Case{7, 0, 0, false, true},
                          Case{27, 0, 0, false, false}, Case{9, 0, -1, false, true}, Case{6, 0, -1, false, false}}) {
        UserPreferences::Data().completedGamesNumber = c.games;
        UserPreferences::Data().rateAppsShowed = c.showed;
        UserPreferences::Data().gameRated = c.rated;
        Globals::instance()->rateAppPanelShowFrequency = c.frequency;
        EXPECT_EQ(GameEndPermissions::CanRateAppBeShow(), c.due) << c.games << " games, every " << c.frequency;
    }
}

TEST_F(EndPanelsTest, ASkinThatIsDueIsClaimedForAWholeAd) {
    StartOneWinFromTheSecondSkin();
    const SkinData& skin = *SkinsManager::instance()->GetSkinData(SECOND_STAR_SKIN);
    WinFirstLevel();
    Do("wait 5; tap Claim; wait 1; tap CloseAd; wait 1");
    EXPECT_FALSE(CanTap("Next"));
    // The ad was closed after a second, so the skin stays locked and the offer stays open for
    // another try.
    EXPECT_FALSE(skin.isUnlocked);
    Do("tap Claim; wait 4");
    EXPECT_TRUE(skin.isUnlocked && SkinsManager::instance()->IsEquipped(skin));
    EXPECT_EQ(Level(), 2);
}

TEST_F(EndPanelsTest, ASkinStaysOnOfferWithoutAdsUntilItIsLetGo) {
    Set("ads.rewarded=false");
    StartOneWinFromTheSecondSkin();
    WinFirstLevel();
    // With no ad to be had, the tap on Claim still moves the player on, and the second win shows
    // that the skin is offered again.
    Do("wait 5; tap Claim; wait 0.2");
    EXPECT_EQ(Level(), 2);

    WinFirstLevel();
    Do("wait 5");
    // The handler is invoked twice in a row, as by a double tap, and the id may be listed as
    // skipped just once.
    Named("LoseIt").Get<UiButton>().onClick.Invoke();
    Named("LoseIt").Get<UiButton>().onClick.Invoke();
    Do("wait 0.2");
    EXPECT_EQ(Level(), 2);
    EXPECT_THAT(UserPreferences::Data().skippedSkinsIds, ElementsAre(SECOND_STAR_SKIN));
    WinFirstLevel();
    // A skin that was let go makes room for another, so the panel must still have one to offer.
    EXPECT_NE(FindInScene<UI_WinPanel>()->SkinToUnlock->id, SECOND_STAR_SKIN);
}

TEST_F(EndPanelsTest, TheSkinOfferedWithoutAnAdIsClaimedWithoutOne) {
    Set("ads.rewarded=false");
    StartOneWinFromASkin();
    WinFirstLevel();
    Do("wait 5");
    Do("tap Claim; wait 1");
    const SkinData& skin = *SkinsManager::instance()->GetSkinData(FIRST_STAR_SKIN);
    EXPECT_TRUE(skin.isUnlocked && SkinsManager::instance()->IsEquipped(skin));
    EXPECT_FALSE(Globals::instance()->wasRewardedPlayed) << "no ad was watched that would spare the player another";
    EXPECT_EQ(Level(), 2);
    // Both the unlocking and the offer's outcome have to outlive the running game.
    Restart();
    EXPECT_TRUE(SkinsManager::instance()->GetSkinData(FIRST_STAR_SKIN)->isUnlocked);
}

TEST_F(EndPanelsTest, OnlyTheStarsOfTheRunPopAndOutsideTheStandardModeTheyChooseThePose) {
    struct Case {
        int misses;
        std::vector<std::string> chimes;
        std::string pose;
    };
    StartGame();
    // Each miss costs a star: none leaves three, one leaves two and two leave one.
    for (const Case& c : {Case{0, {"Star1", "Star2", "Star3"}, "win_3_stars"},
                          Case{1, {"Star1", "Star2"}, "win_1_2_stars"}, Case{2, {"Star1"}, "menu_idle"}}) {
        const std::size_t before = Speakers().Played().size();
        Do("level Hard 17");
        for (int shot = 0; shot < c.misses; ++shot) Do("shoot -8 0; wait 2");
        Do("shoot 2 -9.5");
        ASSERT_TRUE(RunUntil([] { return FindInScene<UI_WinPanel>() != nullptr; }));
        Do("wait 3");
        std::vector<std::string> chimes = Speakers().Played();
        // Drops the sounds logged before this round, since the log keeps growing across the loop,
        // and then keeps just the star chimes in their order.
        chimes.erase(chimes.begin(), chimes.begin() + static_cast<std::ptrdiff_t>(before));
        std::erase_if(chimes, [](const std::string& sound) { return !sound.starts_with("Star"); });
        EXPECT_EQ(chimes, c.chimes) << c.misses << " missed";
        EXPECT_EQ(Pose(), c.pose) << c.misses << " missed";
        EXPECT_FALSE(FindObjectNamed("SkinPanel")) << "the skin offer is for the standard mode";
    }
}

TEST_F(EndPanelsTest, TheCharacterRunsAlongTheLevelStrip) {
    StartGame();
    WinFirstLevel();
    // Starts the strip directly instead of waiting for the panel to reach it. At 1.1 seconds the
    // character is on its way, and 2 seconds later it has arrived.
    FindInScene<UI_WinPanel>()->InitializeLevelProgress(1);
    Do("wait 1.1");
    EXPECT_EQ(Pose(), "run_idle");
    Do("wait 2");
    const auto dots = FindAllInScene<UI_ProgressLevelIcon>();
    // The checks below index the dots, so a short list has to end the test here.
    ASSERT_GE(dots.size(), 3);
    EXPECT_EQ(dots[0]->State(), LevelProgressType::Completed);
    EXPECT_EQ(dots[1]->State(), LevelProgressType::Unlocked);
    EXPECT_NEAR(Named("CharacterHolder").Position().x, dots[1]->Object().Position().x, 0.5);
}

TEST_F(EndPanelsTest, RefusingExtraMoneyRaisesTheOfferAndAnAdTakesIt) {
    StartGame();
    // Being a reference, this shows each change to the saved data, and every new offer starts from
    // the current number of refusals.
    const PlayerData& player = UserPreferences::Data();
    const auto offer = [&] {
        Instantiate("Prefabs/UI/End/ExtraMoneyPanel")
            .Get<UI_ExtraMoneyPanel>()
            .Initialize(player.extraMoneySkipped, 100);
        Do("wait 2");
    };
    // The third refusal leaves the count at 2, where it is capped.
    for (const int step : {1, 2, 2}) {
        offer();
        Do("tap LoseIt");
        EXPECT_EQ(player.extraMoneySkipped, step);
    }
    offer();
    // The 4 seconds let the ad run to its end. Taking the offer sets the multiplier and brings the
    // refusals back to 0.
    Do("tap Fivefold; wait 4");
    EXPECT_EQ(player.currentMoneyMultiplier, 5);
    EXPECT_EQ(player.extraMoneySkipped, 0);
}

}  // namespace
}  // namespace game
