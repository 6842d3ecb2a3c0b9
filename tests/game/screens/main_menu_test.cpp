/*
 * Plays through the main menu and the announcements of newly unlocked modes, and checks labels,
 * money, saved preferences and which buttons can be tapped. The fixture's catalogues fix the
 * numbers: five standard worlds of twelve levels unless a test changes them, two such worlds for
 * each other mode, and thresholds of 20, 45 and 75 stars. Tests lay down progress, start or reload
 * the menu so that it shows it, and wait out the animations before they tap.
 */
#include "game/foundation/game_actions.hpp"
#include "game/foundation/loading_canvas_controller.hpp"
#include "game/foundation/player_currency.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/screens/main_menu_controller.hpp"
#include "game/screens/mode_unlocked.hpp"
#include "menu_test.hpp"

namespace game {
namespace {

using MainMenuTest = MenuTest;

TEST_F(MainMenuTest, PlayGoesOnWhereThePlayerLeftOffOrOpensThePickerWhenAllIsWon) {
    // Two levels in all: three stars leave level 2 to play, six leave none.
    standardWorlds = {2};
    StartWithStars(3);
    Do("tap Play");
    WaitForScene("GameRoom");
    EXPECT_EQ(Do("wait 0.1; state")["level"].Or(0), 2);

    StartWithStars(6);
    EXPECT_EQ(Do("tap Play; wait 2; state")["scene"].Or(""), "MainMenu");
    EXPECT_EQ(driver->Count("UI_LevelPicker"), 1);
}

TEST_F(MainMenuTest, TheTopShowsTheWalletAndTheStarsOfAllModes) {
    StartWithStars(7);
    // 60 standard levels and 24 in each of three other modes make 132, at three stars each 396.
    EXPECT_EQ(TextIn("Stars"), "7/396");
    PlayerCurrency::AddMoney(25);
    EXPECT_EQ(TextIn("Coins"), "525");
}

TEST_F(MainMenuTest, AnAdPaysItsPrizeOnceAndOnlyWhenWatchedToTheEnd) {
    StartMenu();
    EXPECT_EQ(FindObjectNamed("CoinsForAd"), nullptr);

    StartWithStars(3);
    // Closed after a second, the ad pays nothing and the money stays at its first 500.
    Do("wait 2.6; tap CoinsForAd; wait 1; tap CloseAd; wait 3");
    EXPECT_EQ(PlayerCurrency::Money(), 500);
    Do("tap CoinsForAd; wait 6");
    // The first full view pays 150, and reading the file shows that it was saved; the next offer
    // is 200.
    EXPECT_EQ(UserPreferences::LoadFromFile().money, 650);
    EXPECT_EQ(TextIn("CoinsForAd"), "+200");

    UserPreferences::Data().coinsAdsWatched = 99;
    Do("tap CoinsForAd; wait 6");
    // 650 + 400: after 99 ads the prize is 400, so it does not go on growing by 50 each time.
    EXPECT_EQ(PlayerCurrency::Money(), 1050);

    Set("ads.rewarded=false");
    StartMenu();
    Do("wait 3");
    EXPECT_FALSE(CanTap("CoinsForAd"));
}

TEST_F(MainMenuTest, AModeEarnedMeanwhileBurstsOpenInPlaceOfThePicker) {
    // Six levels with three stars and the seventh with one, so the 2 set for level 7 below makes
    // exactly 20.
    StartWithStars(19);
    EXPECT_FALSE(CanTap("GrenadesButton"));
    EXPECT_EQ(TextIn("GrenadesButton"), "20");

    const auto returnToMenu = [this] {
        // Set before the load, so that the menu finds the request when it comes up.
        MainMenuController::hasToOpenPicker = true;
        LoadingCanvasController::LoadSceneNoLoadingPanel(MAIN_MENU_SCENE);
        Do("wait 0.6");
    };
    GameProgress::instance()->SetProgress(GameMode::Standard, 7, 2);
    returnToMenu();
    EXPECT_TRUE(IsUnlocked(GameMode::Grenades));
    EXPECT_FALSE(IsUnlocked(GameMode::Hard));
    EXPECT_EQ(driver->Count("UI_LevelPicker"), 0);
    // The button takes no taps while it bursts open, hence the further wait before the tap.
    EXPECT_FALSE(CanTap("GrenadesButton"));
    Do("wait 0.6; tap GrenadesButton; wait 0.6");
    EXPECT_EQ(TextIn("Header"), "GRENADES");

    // No mode has been named, as after a bonus stage.
    returnToMenu();
    EXPECT_EQ(TextIn("Header"), "CLASSIC");
}

TEST_F(MainMenuTest, TheChooserTellsWhatIsMissingAndTheBackKeyClosesOneScreenAtATime) {
    StartWithStars(30);
    Do("tap Modes; wait 0.6");
    const auto label = [](std::string_view card, std::string_view path) {
        return Named(card).FindChild(path)->Get<UiText>().Text();
    };
    EXPECT_EQ(label("Standard", "Stars/Label"), "30/180");
    // 45 needed less 30 won.
    EXPECT_EQ(label("Hard", "Missing/Count/Label"), "15");
    EXPECT_FALSE(CanTap("Hard"));

    Do("tap Grenades; wait 0.6");
    EXPECT_EQ(driver->Count("UI_LevelSection"), 2);
    Do("back; wait 0.4");
    EXPECT_TRUE(CanTap("Grenades"));
    Do("tap Back; wait 0.4");
    EXPECT_TRUE(CanTap("Play"));
}

TEST_F(MainMenuTest, TheSkinsButtonOpensTheMenuThatMakesRoomForANotch) {
    for (const bool notch : {false, true}) {
        Set(fmt::format("device.notch={}", notch));
        StartMenu();
        Do("tap Skins; wait 1");
        EXPECT_EQ(driver->Count("SkinsMenu"), 1);
        EXPECT_EQ(driver->Count("SkinsPanelCloseButtonNotchAdjustment"), notch ? 1 : 0);
        EXPECT_EQ(Named("Close").Get<UiRect>().AnchoredPosition().x, notch ? -100 : -40);
    }
}

TEST_F(MainMenuTest, TheBackKeyOfAnAndroidClosesPanelsAndLeavesALevelAlone) {
    // The same commands run on both platforms; on the iPhone the picker has to stay open.
    for (const bool android : {true, false}) {
        SCOPED_TRACE(android ? "Android" : "iPhone");
        Set(android ? "device.platform=Android" : "device.platform=iPhone");
        StartMenu();
        Do("tap Levels; wait 1; back; wait 1");
        EXPECT_EQ(CanTap("Levels"), android) << "the picker covers the menu until it is closed";
    }
    Set("device.platform=Android");
    StartMenu();
    ProvideOneKickFirstLevel();
    Do("level Standard 1; back; wait 1");
    EXPECT_EQ(driver->State()["outcome"].Or(""), "playing");
    Do("shoot 4 -9.5; wait 6; back; wait 1");
    EXPECT_TRUE(CanTap("Next")) << "the win panel stays";
}

class ModeUnlockTest : public MenuTest {
protected:
    /// Wins the first level with three stars, the first that it gives, and so passes the grenades' twenty.
    void WinTheTwentiethStar() {
        StartMenu();
        // Level 1 is left out: 6 x 3 = 18 stars stand before the kick, and its three make 21.
        for (int level = 2; level <= 7; ++level) GameProgress::instance()->SetProgress(GameMode::Standard, level, 3);
        ProvideOneKickFirstLevel();
        Do("level Standard 1; shoot 4 -9.5");
        // A failed ASSERT ends this helper alone; the calling test runs on.
        ASSERT_TRUE(driver->WaitUntil([this] { return CanTap("GoToMode"); }, 10));
    }
};

TEST_F(ModeUnlockTest, ClosingThePopUpLetsTheWinGoOn) {
    WinTheTwentiethStar();
    EXPECT_TRUE(IsUnlocked(GameMode::Grenades));
    Do("wait 3");
    // The prize of 300 is held back while the pop-up is open.
    EXPECT_EQ(PlayerCurrency::Money(), 500);
    Do("tap Close; wait 0.6");
    EXPECT_EQ(driver->Count("ModeUnlockedPanelController"), 0);
    EXPECT_EQ(PlayerCurrency::Money(), 800);
}

TEST_F(ModeUnlockTest, GoingToTheModeOpensItsPickerAndKeepsThePrize) {
    WinTheTwentiethStar();
    Do("tap GoToMode");
    WaitForScene("MainMenu");
    Do("wait 0.6");
    EXPECT_EQ(TextIn("Header"), "GRENADES");
    EXPECT_TRUE(CanTap("Tile"));
    EXPECT_EQ(PlayerCurrency::Money(), 800);
}

TEST_F(ModeUnlockTest, OnlyTheFirstThresholdThatAWinCrossesIsAnnounced) {
    StartMenu();
    auto& factory = Instantiate("Prefabs/UI/Modes/ModeUnlockedFactory").Get<ModeUnlockedFactory>();
    std::vector<GameMode> raised;
    GameActions::OnGameModeUnlocked.Subscribe(&factory, [&raised](GameMode mode) { raised.push_back(mode); });

    // The arguments are the stars held before and those just won: 17 + 2 stops at 19, and 20 + 3
    // starts with the threshold already reached.
    EXPECT_FALSE(factory.SpawnPanelIfGameModeUnlocked(17, 2));
    EXPECT_FALSE(factory.SpawnPanelIfGameModeUnlocked(20, 3));
    // 44 + 40 passes both 45 and 75, but just the lower is announced and Puzzle stays locked.
    EXPECT_EQ(factory.SpawnPanelIfGameModeUnlocked(44, 40)->ModeUnlocked, GameMode::Hard);
    EXPECT_FALSE(IsUnlocked(GameMode::Puzzle));
    EXPECT_EQ(factory.SpawnPanelIfGameModeUnlocked(19, 1)->ModeUnlocked, GameMode::Grenades);
    EXPECT_THAT(raised, testing::ElementsAre(GameMode::Hard, GameMode::Grenades));
}

TEST_F(ModeUnlockTest, TheOtherAnnouncementsLeaveByEitherButton) {
    StartMenu();
    for (const auto& [panel, button] : {std::pair{"HostagesUnlocked", "GoToMode"}, {"KillingSpreeUnlocked", "Close"}}) {
        const Ref<SceneObject> popUp = Instantiate(fmt::format("Prefabs/UI/Modes/{}", panel));
        Do(fmt::format("wait 0.5; tap {}; wait 0.4", button));
        // A Ref tests false once its object has been destroyed.
        EXPECT_FALSE(popUp) << panel;
    }
}

}  // namespace
}  // namespace game
