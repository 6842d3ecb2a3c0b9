/*
 * Plays the trophy screens by taps and drags: toasts, the list of claims, cabinets, shelves and
 * the two skin panels. An unlocked achievement is first announced by a toast, then claimed in the
 * list, from where its trophy flies into the current cabinet; a full cabinet has to be claimed for
 * its skin before more trophies can follow. The tests watch the screen through the driver's
 * buttons and labels, and the stored result through the preferences, often with a restart in
 * between.
 */
#include <ranges>

#include "game/foundation/player_currency.hpp"
#include "game/meta/achievement_panel.hpp"
#include "game/meta/achievement_toast.hpp"
#include "game/meta/achievements_manager.hpp"
#include "game/meta/cabinet_reward_panel.hpp"
#include "game/meta/skins_manager.hpp"
#include "game/meta/star_skin_panel.hpp"
#include "game/meta/trophies_panel.hpp"
#include "game/play/game_progress.hpp"
#include "game/play/tutorial_grey_out.hpp"
#include "support/game_test.hpp"

namespace {

using namespace game;
using namespace game::GPGSIds;
using testing::ElementsAre;

class TrophyScreens : public test::GameTest {
protected:
    /// In the menu, as a player who has won a level and so sees the trophies' button.
    TrophyScreens() {
        Start();
        UserPreferences::Data().RODOAccepted = true;
        UserPreferences::Save();
        GameProgress::instance()->SetProgress(GameMode::Standard, 1, 3);
        // The menu is built anew from the changed data, which is why the changes come before this.
        Restart();
    }

    static AchievementsManager& Manager() { return *AchievementsManager::instance(); }
    static void Unlock(std::initializer_list<std::string_view> ids) {
        for (const std::string_view id : ids) Manager().UnlockAchievement(id);
    }
    static bool Wears(std::string_view id) {
        return SkinsManager::instance()->IsEquipped(*SkinsManager::instance()->GetSkinData(id));
    }
    static std::string TextAt(const SceneObject& root, std::string_view path) {
        return root.FindChild(path)->Get<UiText>().Text();
    }
    // In the order in which the scene lists the entries, which the tests compare with the order on
    // the screen.
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const auto* entry : FindAllInScene<UI_AchievementElementController>()) {
            titles.push_back(TextAt(entry->Object(), "Card/Title"));
        }
        return titles;
    }
    static const std::vector<std::string>& InCabinet(std::size_t index) {
        return UserPreferences::Data().cabinets.at(index).achievementGPGSIds;
    }
    /// The title on the toast, while that is on the screen.
    static std::string Toast() {
        const SceneObject& banner = *FindInScene<UI_AchievementUnlocked>()->Object().FindChild("Safe/Lane/Banner");
        // The banner rests at height 0 while it is shown. On its way in or out, and while hidden,
        // it is further off and the result is empty.
        return std::abs(banner.Get<UiRect>().AnchoredPosition().y) < 1 ? TextAt(banner, "Title") : "";
    }

    void Open() { Do("wait 1; tap Achievements; wait 1"); }
    bool CanPress(std::string_view name) {
        return std::ranges::any_of(driver->Buttons(), [&](const auto& button) { return button.name == name; });
    }
    /// Taps the topmost claim button.
    void Claim() {
        // Kept in a variable because the filtered view only refers to the list and would outlive a
        // temporary.
        const auto buttons = driver->Buttons();
        auto claims = buttons | std::views::filter([](const auto& button) { return button.name == "Claim"; });
        // Ends only this method when it fails, not the test that called it.
        ASSERT_FALSE(claims.empty());
        // The driver's pixels count from the top, so the smallest y is the topmost button.
        driver->Tap(std::ranges::min(claims, {}, [](const auto& button) { return button.pixel.y; }).pixel);
    }
};

TEST_F(TrophyScreens, AWinEarnsATrophyThatFillsACabinetWhoseSkinIsWornAfterARestart) {
    // Leaves one step to the goal, so that the win on the next line completes the achievement
    // during play.
    Manager().ProgressAchievement(achievement_a_good_start, 2);
    Do("level Standard 1; shoot 5.6 0");
    EXPECT_TRUE(RunUntil([] { return Toast() == "A Good Start"; }));
    Unlock({achievement_hattrick, achievement_sniper, achievement_strongman});
    Do("wait 3");
    UserPreferences::Save();

    Restart();
    Open();
    const int money = PlayerCurrency::Money();
    for (int i = 0; i < 3; ++i) {
        Claim();
        EXPECT_FALSE(CanPress("Claim")) << "while the trophy flies";
        Do("wait 1");
    }
    EXPECT_THAT(InCabinet(0), ElementsAre(achievement_a_good_start, achievement_hattrick, achievement_sniper));
    // The three claims pay 50, 100 and 300 coins. The same 450 are checked again after the restart
    // below, where they may be neither lost nor paid twice.
    EXPECT_EQ(PlayerCurrency::Money(), money + 50 + 100 + 300);
    // One unlocked trophy is still waiting, but the three slots are taken; claiming the cabinet
    // makes its button usable again.
    EXPECT_FALSE(CanPress("Claim")) << "while the cabinet is full";

    Do("tap ClaimCabinet; wait 1; tap PutOn; wait 1");
    EXPECT_TRUE(CanPress("Claim"));
    Do("tap CabinetsTab; wait 0.5; tap Info; wait 0.5");
    EXPECT_THAT(Titles(), ElementsAre("A Good Start", "Hat-Trick", "One Touch"));
    Do("back; wait 0.1; back; wait 0.1");
    EXPECT_TRUE(CanPress("Achievements"));

    Restart();
    EXPECT_EQ(PlayerCurrency::Money(), money + 450);
    Open();
    EXPECT_EQ(TextAt(Named("Plate"), "CabinetName"), "Junior Cabinet");
    Do("level Standard 1");
    EXPECT_TRUE(Wears("Facial_skin038"));
}

TEST_F(TrophyScreens, ATrophyLandsExactlyOnceWhateverInterruptsItsFlight) {
    Unlock({achievement_a_good_start, achievement_hattrick, achievement_sniper, achievement_strongman});
    Open();
    Claim();
    // Leaves the list and comes back during the flight. The claim stays blocked until the trophy
    // has landed, and must not be offered a second time for the same one.
    Do("tap CabinetsTab; tap AchievementsTab");
    EXPECT_FALSE(CanPress("Claim"));
    Do("wait 1");
    Claim();
    // Closing the screen in mid-flight must still bring the trophy home, so the cabinet holds two
    // straight after.
    Do("back; wait 0.1");
    EXPECT_THAT(InCabinet(0), ElementsAre(achievement_a_good_start, achievement_hattrick));

    // The app dies: the file stays as it was in mid-flight.
    Open();
    Claim();
    const auto file = dataFolder.Path() / "userPreferences.dat";
    const auto midFlight = dataFolder.Path() / "copy";
    // Closing writes the file again, so the state of this moment is copied aside and put over it
    // afterwards.
    std::filesystem::copy(file, midFlight);
    Close();
    std::filesystem::rename(midFlight, file);
    Start();
    ASSERT_EQ(InCabinet(0).size(), 2);
    // Now two trophies count as claimed without being in a cabinet, while the first cabinet has
    // room for one. Opening the screen places the first, and the other goes into the second
    // cabinet once the first is claimed.
    Manager().GetAchievementSaveData(achievement_strongman)->isRewardClaimed = true;
    Open();
    EXPECT_THAT(InCabinet(0), ElementsAre(achievement_a_good_start, achievement_hattrick, achievement_sniper));
    Do("tap ClaimCabinet");
    EXPECT_THAT(InCabinet(1), ElementsAre(achievement_strongman));
}

TEST_F(TrophyScreens, ListsTheClaimableFirstThenTheNearestAndGrowsAsItIsScrolled) {
    // Lets the achievements that count by themselves after a start do so before the reset, or they
    // would turn up among the titles.
    Do("wait 3");
    Manager().ResetAll();
    Unlock({achievement_sniper, achievement_hattrick});
    Manager().ProgressAchievement(achievement_natural_talent, 50);
    Manager().ProgressAchievement(achievement_strongman, 1);
    Manager().ProgressAchievement(achievement_ricochet, 900);
    Open();
    // The two finished ones come first, then the rest by their share of the goal: 900 of 1000 puts
    // Pinball Wizard ahead. Only six entries exist until the list is scrolled.
    EXPECT_THAT(Titles(), ElementsAre("Hat-Trick", "One Touch", "Pinball Wizard", "Natural Talent", "Switch of Play",
                                      "A Good Start"));
    Do("drag 270 900 270 400; wait 2");
    EXPECT_GT(Titles().size(), 6);
    for (int i = 0; i < 30; ++i) Do("drag 270 900 270 250; wait 0.5");
    EXPECT_EQ(Titles().size(), 75);
}

TEST_F(TrophyScreens, AllTrophiesCanBeClaimedAndFillAllCabinets) {
    Manager().UnlockAll();
    for (const CabinetData& cabinet : LoadAsset<ListOfCabinets>("CabinetsData")->cabinets) {
        Open();
        // Fills the cabinet exactly. One claim more would find no button, and one fewer would
        // leave the cabinet unclaimable.
        for (int i = 0; i < cabinet.trophiesSlotCount; ++i) {
            Claim();
            Do("wait 1");
        }
        Do("tap ClaimCabinet; wait 0.5; tap PutOn; wait 0.5; back");
        EXPECT_TRUE(Wears(cabinet.rewardSkinId));
    }
    Open();
    EXPECT_TRUE(FindObjectNamed("EverythingCompleted"));
    EXPECT_THAT(Titles(), testing::IsEmpty());
}

TEST_F(TrophyScreens, ToastsPlayOneAfterTheOther) {
    Unlock({achievement_sniper, achievement_hattrick});
    // Both are unlocked at once and shown in that order, not in the list's. At 4.4 seconds the
    // first is still up, at 5.1 there is a gap, at 9.5 the second is up, and at 12.5 nothing is
    // left.
    RunFor(4.4);
    EXPECT_EQ(Toast(), "One Touch");
    RunFor(0.7);
    EXPECT_EQ(Toast(), "");
    RunFor(4.4);
    EXPECT_EQ(Toast(), "Hat-Trick");
    RunFor(3);
    EXPECT_EQ(Toast(), "");
}

TEST_F(TrophyScreens, TheShelvesHoldEveryTrophyByCategory) {
    Manager().ProgressAchievement(achievement_training_finished, 11);
    Instantiate("Prefabs/UI/Achievements/TrophiesPanel");
    Do("wait 1.1");
    EXPECT_EQ(driver->Count("TrophyButton"), 75);
    EXPECT_EQ(driver->Count("TrophiesShelf"), 20);
    const TrophyButton& training = *FindAllInScene<TrophyButton>().at(8);
    // 11 of 12 is 91.67 percent, and the label cuts it down instead of rounding up.
    EXPECT_EQ(TextAt(training.Object(), "Tag/Percent"), "91%");
    // Screen rectangles count from the bottom and the driver's taps from the top, so the point has
    // to be flipped.
    driver->Tap(driver->Flipped(training.Object().Get<UiRect>().ScreenRect().Center()));
    Do("wait 0.5");
    EXPECT_EQ(TextAt(Named("DescriptionPopUp"), "Panel/Ribbon/Label"), "Training's Over");
    Do("back; wait 0.5; back; wait 0.5");
    EXPECT_EQ(driver->Count("TrophiesPanelController"), 0);
}

TEST_F(TrophyScreens, TheSkinsTutorialEndsWithThePutOnButtonAndTheBackKeyLeavesNoGrey) {
    const auto& greyOut = Instantiate("Prefabs/Tutorials/GreyOut").Get<TutorialGreyOut>();
    // The back key is tried first, because the button finishes the tutorial and that would remain
    // set for the other pass.
    for (const std::string answer : {"back", "tap PutOn"}) {
        auto& panel = Instantiate("Prefabs/UI/Achievements/RewardPanel").Get<UI_CabinetRewardPanelController>();
        panel.InitializeAsLotteryReward(*SkinsManager::instance()->GetSkinData("Body_skin001"));
        Do("wait 1");
        EXPECT_FALSE(CanPress("CloseReward"));
        Do(answer + "; wait 1");
        EXPECT_FALSE(greyOut.IsGreyedOut());
        EXPECT_EQ(UserPreferences::Data().tutorialFinished, answer != "back");
    }
}

TEST_F(TrophyScreens, TheStarPanelGivesItsSkinForAnAd) {
    Do("wait 2");
    Instantiate("Prefabs/UI/Achievements/StarSkinPanel")
        .Get<UI_UnlockSkinWithStarsPanel>()
        .Initialize(*SkinsManager::instance()->GetSkinData("Hair_skin070"));
    Do("wait 1");
    // The way out appears with a delay: it is missing after one second and there after four.
    EXPECT_FALSE(CanPress("NoThanks"));
    Do("wait 3");
    EXPECT_TRUE(CanPress("NoThanks"));
    // The wait covers the whole ad; the reward panel it leads to is then closed with the back key.
    Do("tap WatchAd; wait 10; back; wait 1");
    EXPECT_TRUE(Wears("Hair_skin070"));
    EXPECT_EQ(driver->Count("UI_UnlockSkinWithStarsPanel"), 0);
}

}  // namespace
