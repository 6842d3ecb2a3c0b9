/*
 * Plays the skins menu through scripted taps and waits, then checks the buttons on screen, the
 * coin balance, the sounds and the skins owned or worn. The fixture's helpers bring the app to a
 * known state: `OpenWith` fixes the balance and opens the menu, while `EnterLevelNine` reaches the
 * tutorial through the room scene. Balance, progress and skins live in game-wide singletons and
 * statics, so the tests read them directly and use `Restart` to see what was saved. The waits
 * belong to the scripts, since pop-ups and ads need time before the next tap can meet its button.
 */
#include "game/foundation/language_controller.hpp"
#include "game/foundation/player_currency.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/meta/skins_manager.hpp"
#include "game/meta/wardrobe/skins_menu.hpp"
#include "game/play/game_progress.hpp"
#include "game/play/gameplaye_helper.hpp"
#include "game/play/hud/level_info_panel.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::Not;

struct WardrobeTest : test::GameTest {
    // Adds the difference to the current balance, so the menu opens with exactly `money` coins
    // whatever the app started with; for `OpenWith(0)` the amount added is negative or zero.
    void OpenWith(int money) {
        Start();
        PlayerCurrency::AddMoney(money - PlayerCurrency::Money());
        Do("wait 1; tap Skins; wait 1");
    }
    /// As a player meets it: the driver's `level` would lift the grey-out.
    void EnterLevelNine() {
        GameplayeHelper::InitializeGameData(GameMode::Standard, 9);
        LoadScene("GameRoom");
        Do("wait 1; tap OnOkButtonPressed; wait 1");
    }
    std::vector<std::string> ButtonNames() {
        std::vector<std::string> names;
        for (const auto& button : driver->Buttons()) names.push_back(button.name);
        return names;
    }
    // Counts over the whole collection of skins, including the one owned from the start, so a
    // first successful draw brings the count from 1 to 2.
    static long Owned(SkinPartType type) {
        return std::ranges::count_if(SkinsManager::instance()->skins,
                                     [type](const SkinData* skin) { return skin->type == type && skin->isUnlocked; });
    }
    static std::string Worn(SkinPartType type) { return SkinsManager::instance()->currentSkinSet.at(type)->name; }
    static std::string Price() { return Named("Lottery").FindChild("Price/Label")->Get<UiText>().Text(); }
    /// Short of coins at the hair lottery, the player picks a star skin, which hides the lottery, buys coins from the
    /// coin display and picks a coin skin again.
    void BuyCoinsWhileTheLotteryIsHidden() {
        // Four levels at three stars make 12 stars, enough for skin070 to be listed. The menu is
        // closed and opened again afterwards so that its list takes in the new stars.
        for (int level = 1; level <= 4; ++level) GameProgress::instance()->SetProgress(GameMode::Standard, level, 3);
        Do("tap Close; wait 1; tap Skins; wait 1; tap HairTab; wait 0.5; tap Skin Button skin070; wait 0.5");
        EXPECT_THAT(ButtonNames(), Not(Contains("Lottery")));
        Do("tap Coins; wait 1; tap BuyCoins1; wait 0.5; tap Accept; wait 1; tap Back; wait 1");
        // Holds only if the caller opened the menu with no coins. A failed ASSERT leaves just this
        // helper, and the calling test goes on.
        ASSERT_EQ(PlayerCurrency::Money(), 3000);
        Do("tap Skin Button skin071; wait 0.5");
    }
};

TEST_F(WardrobeTest, TheTutorialLeadsFromLevelNineToAWornSkin) {
    Start();
    EnterLevelNine();
    for (const std::string step : {"Skins", "Lottery"}) {
        // The exact match matters: beside the grey cover only the button of the current step may
        // be there to press.
        EXPECT_THAT(ButtonNames(), testing::UnorderedElementsAre("Grey", step));
        Do("tap " + step + "; wait 1");
    }
    EXPECT_EQ(ButtonNames().size(), 2U);
    Do("tap OnPutOnSkinButtonPressed; wait 1; back; wait 1");
    EXPECT_EQ(Do("shoot -9 0; state")["ballsLeft"].Or(0), Do("level Standard 9; state")["ballsLeft"].Or(0) - 1);

    const std::string won = Worn(SkinPartType::Body);
    EXPECT_NE(won, "skin000");
    // The restart shows that the won skin, its being worn and the spent coins were all saved.
    // Entering level nine again must then offer the menu without the grey cover.
    Restart();
    EXPECT_EQ(Worn(SkinPartType::Body), won);
    EXPECT_EQ(PlayerCurrency::Money(), 0);
    EnterLevelNine();
    EXPECT_THAT(ButtonNames(), testing::AllOf(Contains("Skins"), Not(Contains("Grey"))));
}

TEST_F(WardrobeTest, TheGreyWaitsForTheIntroCardOfALevelWithoutTutorial) {
    Start();
    GameplayeHelper::InitializeGameData(GameMode::Standard, 13);
    LoadScene("GameRoom");
    Do("wait 0.1");
    ASSERT_TRUE(FindInScene<LevelInfoPanel>());
    // Steps in tenths of a second because the length of the card is not fixed here; the cover must
    // be absent at every step at which the card is still up.
    while (FindInScene<LevelInfoPanel>()) {
        EXPECT_THAT(ButtonNames(), Not(Contains("Grey")));
        Do("wait 0.1");
    }
    Do("wait 0.6");
    EXPECT_THAT(ButtonNames(), testing::UnorderedElementsAre("Grey", "Skins"));
}

TEST_F(WardrobeTest, WithNeitherCoinsNorAdsTheTutorialTrapsNobody) {
    Set("ads.rewarded=false");
    Start();
    // One coin less than the starting 500 leaves 499, just short of the first body draw at 500,
    // and with ads off there is no other way to pay.
    PlayerCurrency::ConsumeMoney(1);
    EnterLevelNine();
    Do("tap Skins; wait 1");
    EXPECT_THAT(ButtonNames(), Not(Contains("Lottery")));
    // The tap in the open field must shoot a ball, which proves that the tutorial has let go of
    // the input.
    Do("tap Close; wait 1; tap 270 480; wait 0.5");
    EXPECT_EQ(driver->Count("BallBehaviour"), 1);
    EXPECT_THAT(ButtonNames(), Not(Contains("Skins")));
}

TEST_F(WardrobeTest, DrawsGetDearerUntilOnlyStarAndCabinetSkinsAreLeft) {
    OpenWith(10000);
    std::vector<std::string> prices;
    // The button disappears when nothing is left to draw, which ends the loop; the limit of 20
    // keeps a lottery that never runs out from hanging the test.
    while (FindObjectNamed("Lottery") && prices.size() < 20) {
        prices.push_back(Price());
        Do("tap Lottery; wait 0.6; back; wait 1.2");
    }
    EXPECT_THAT(prices, testing::ElementsAre("500", "600", "700", "900", "1100", "1300"));
    // The skin owned from the start plus six draws.
    EXPECT_EQ(Owned(SkinPartType::Body), 7);

    // The hidden button is found among inactive objects and called directly. The six draws cost
    // 500 + 600 + 700 + 900 + 1100 + 1300 = 5100, so 4900 of 10000 must remain after this extra
    // call too.
    Named("SkinsPanel").FindInChildren<SkinLotteryButton>(Inactive::Include)->DrawNewSkin();
    EXPECT_EQ(PlayerCurrency::Money(), 4900);
}

TEST_F(WardrobeTest, ADrawPaysWinsAndIsPutOnEachWithOneSound) {
    OpenWith(10000);
    // `from` is fixed when the lambda is made, so only clips played after the menu opened are
    // counted, while the list itself is fetched anew on each call.
    const auto heard = [this, from = Speakers().Played().size()](std::string_view clip) {
        const std::vector<std::string> played = Speakers().Played();
        return std::count(played.begin() + static_cast<std::ptrdiff_t>(from), played.end(), clip);
    };
    Do("tap Lottery; wait 1");
    EXPECT_EQ(heard("CoinTick"), 1);
    EXPECT_EQ(heard("LotteryWin"), 1);
    EXPECT_EQ(heard("SkinUnlocked"), 0) << "the draw has a win of its own";
    Do("tap OnPutOnSkinButtonPressed; wait 1");
    EXPECT_EQ(heard("SkinEquip"), 1) << "the pop-up and the menu both put it on";
    // The first tap changes back to skin000 and makes the second equip sound; the repeated tap
    // finds it already worn and must stay silent.
    Do("tap Skin Button skin000; wait 0.5; tap Skin Button skin000; wait 0.5");
    EXPECT_EQ(heard("SkinEquip"), 2) << "the skin already worn is not put on again";
}

TEST_F(WardrobeTest, ADrawForAnAdPaysOnlyWhenTheAdIsWatched) {
    OpenWith(0);
    // Closing the ad early must leave only the starting ball skin. The second attempt waits 4.2
    // seconds for the ad to run out and the reward panel to open.
    Do("tap BallTab; tap Lottery; wait 1; tap CloseAd; wait 1");
    EXPECT_EQ(Owned(SkinPartType::Ball), 1);
    Do("tap Lottery; wait 4.2");
    EXPECT_EQ(driver->Count("UI_CabinetRewardPanelController"), 1);
    Restart();
    EXPECT_EQ(Owned(SkinPartType::Ball), 2);
}

TEST_F(WardrobeTest, TheLotteryShownAgainTakesOnlyThePriceItShows) {
    OpenWith(0);
    Do("tap HairTab; wait 0.5");
    // With no coins the label offers an ad in place of a price.
    EXPECT_EQ(Price(), LanguageController::GetString("Achievements_Ad"));
    BuyCoinsWhileTheLotteryIsHidden();
    EXPECT_EQ(Price(), "300");
    Do("tap Lottery; wait 1");
    // The label showed 300, so 3000 must fall to 2700. A lottery still acting on its earlier ad
    // offer would leave the coins alone.
    EXPECT_EQ(PlayerCurrency::Money(), 2700);
    EXPECT_EQ(Owned(SkinPartType::Hair), 2);
}

TEST_F(WardrobeTest, WithoutAdsTheLotteryShownAgainCanBePaid) {
    Set("ads.rewarded=false");
    OpenWith(0);
    Do("tap HairTab; wait 0.5");
    // Without coins or ads there is no way to pay, so the lottery is absent until the purchase;
    // choosing a coin skin afterwards must bring it back with a price.
    EXPECT_THAT(ButtonNames(), Not(Contains("Lottery")));
    BuyCoinsWhileTheLotteryIsHidden();
    EXPECT_THAT(ButtonNames(), Contains("Lottery"));
    EXPECT_EQ(Price(), "300");
}

TEST_F(WardrobeTest, APressUnderTheAdLabelTakesNoCoins) {
    OpenWith(0);
    Do("tap HairTab; wait 0.5");
    PlayerCurrency::SetMoney(3000);  // unannounced, so the label still offers the ad
    // The press follows the offer on the label and not the balance behind it: an ad opens, and
    // closing it early gives no skin and costs nothing.
    Do("tap Lottery; wait 1; tap CloseAd; wait 1");
    EXPECT_EQ(PlayerCurrency::Money(), 3000);
    EXPECT_EQ(Owned(SkinPartType::Hair), 1);
}

TEST_F(WardrobeTest, AStarSkinIsListedOnceEarnedAndClaimedForAnAd) {
    OpenWith(0);
    Do("tap HairTab; wait 0.5");
    EXPECT_EQ(FindObjectNamed("Skin Button skin070"), nullptr);
    // skin071 is listed before it is owned, so tapping it selects it but must not put it on.
    Do("tap Skin Button skin071");
    EXPECT_EQ(Worn(SkinPartType::Hair), "skin000");

    for (int level = 1; level <= 4; ++level) GameProgress::instance()->SetProgress(GameMode::Standard, level, 3);
    Do("back; wait 1; tap Skins; wait 1; tap HairTab; wait 0.5; tap Skin Button skin070");
    EXPECT_THAT(ButtonNames(), Not(Contains("Lottery")));
    // A star skin is claimed by watching the ad to its end, and it is worn only after the button
    // in the pop-up is pressed.
    Do("tap Claim; wait 4.2; tap OnPutOnSkinButtonPressed; wait 1");
    EXPECT_EQ(Worn(SkinPartType::Hair), "skin070");
    Do("tap Skin Button skin000");
    EXPECT_EQ(Worn(SkinPartType::Hair), "skin000");
}

}  // namespace
}  // namespace game
