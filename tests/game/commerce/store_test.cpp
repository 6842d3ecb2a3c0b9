/*
 * Drives the running game with typed commands such as taps and waits, then reads the labels, the
 * log and the saved data to see what a purchase did. The pretend store stands behind the platform,
 * and its `conduct` decides how a payment ends. The discount tests go through `OpenDiscount`,
 * which both raises the offer and reads its clock.
 */
#include "desktop/services/pretend_store.hpp"
#include "game/commerce/store/ads_discount.hpp"
#include "game/commerce/store/iap_controller.hpp"
#include "game/commerce/watch_ad_button.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/player_currency.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/screens/game_end_permissions.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using desktop::Conduct;

struct StoreTest : test::GameTest {
    static desktop::PretendStore& Store() { return Service<desktop::PretendStore>(&platform::Platform::store); }
    static std::string TextOf(std::string_view name) { return Named(name).FindInChildren<UiText>()->Text(); }

    /// Opens the offer and gives what its clock shows; empty when it does not stay.
    std::string OpenDiscount() {
        // `ShowDiscountPanel` has to return true even where the tests expect no offer to stay, as
        // after the third one, so its result can't tell whether there is a panel. The count taken
        // after the wait does.
        UserPreferences::Data().displayedInterstitialAdsNumber = 3;
        EXPECT_TRUE(GameEndPermissions::ShowDiscountPanel());
        Do("wait 0.6");
        return driver->Count("UI_AdsDiscountPanel") > 0 ? TextOf("Countdown") : "";
    }
};

TEST_F(StoreTest, CoinsAndAdRemovalAreBoughtByTapsAndKeptOverARestart) {
    Set("ads.banner=true");
    Start();
    Do("wait 1; tap Store; wait 0.5");
    // The price is read before buying, as proof that the store has answered.
    EXPECT_EQ(TextOf("BuyCoins2"), "$1.99");
    ASSERT_NE(FindObjectNamed("BannerAd"), nullptr);

    Do("tap BuyCoins2; wait 0.1; tap Accept; wait 0.1");
    // A new player holds 500 coins, the balance that the failed purchases below leave untouched,
    // so this pack adds 7000.
    EXPECT_EQ(Named("UI_IAPPanel").FindChild("Header/Coins/Label")->Get<UiText>().Text(), "7500");
    Do("tap BuyNoAds; wait 0.1; tap Accept; wait 0.1; back; wait 0.5");
    EXPECT_EQ(FindObjectNamed("BannerAd"), nullptr);
    EXPECT_EQ(driver->Count("UI_IAPPanel"), 0);

    // After the restart both values have to come from what was saved, not from memory.
    Restart();
    EXPECT_EQ(PlayerCurrency::Money(), 7500);
    EXPECT_TRUE(UserPreferences::Data().adsDisabled_IAP);
}

TEST_F(StoreTest, APurchaseThatDoesNotGoThroughChangesNothing) {
    Start();
    Do("wait 1; tap Coins; wait 0.5; tap BuyCoins4; wait 0.1; tap Decline; wait 0.1; tap BuyNoAds; wait 0.1; back");
    for (const Conduct conduct : {Conduct::Refuse, Conduct::Fail, Conduct::Stall}) {
        Store().conduct = conduct;
        // The loop buys the same product three times but expects a single PaymentDeclined line for
        // it, so the other two conducts have to end differently.
        Do("wait 0.1; tap BuyCoins1; wait 0.1");
    }
    // The id goes straight to the controller, past the buttons, to reach the answer for a product
    // that the shop doesn't know.
    FindInScene<IAPController>()->BuyProduct("nothing");

    EXPECT_EQ(log.Count("reason: UserCancelled"), 3);
    EXPECT_EQ(log.Count("PurchaseFailed. Product: vorlak_iap_coins1 reason: PaymentDeclined"), 1);
    EXPECT_EQ(log.Count("Product ID: nothing Fail purchasing product"), 1);
    EXPECT_EQ(PlayerCurrency::Money(), 500);
    EXPECT_FALSE(UserPreferences::Data().adsDisabled_IAP);
}

TEST_F(StoreTest, WithoutTheServiceButtonsShowNoPriceAndSellNothing) {
    Launch();
    // The conduct has to be set between the launch and the store's first answer, or the
    // initialisation would not fail.
    Store().conduct = Conduct::Fail;
    Do("wait 3; tap Store; wait 0.5; tap BuyCoins1; wait 0.1");
    EXPECT_EQ(TextOf("BuyCoins1"), "Buy");
    EXPECT_EQ(log.Count("OnInitializeFaile: PurchasingUnavailable"), 1);
    EXPECT_EQ(log.Count("Not initialized"), 1);
}

TEST_F(StoreTest, AnIPhoneRestoresAdRemovalAfterAReinstall) {
    Set("device.platform=IPhone");
    Start();
    Do("wait 1; tap Store; wait 0.5; tap BuyNoAds; wait 0.1; tap Accept; wait 0.1");
    Close();
    // Deleting the preferences while the game is closed stands for a reinstall. The check for
    // false below proves that the flag is really gone before it is restored.
    std::filesystem::remove(dataFolder.Path() / "userPreferences.dat");
    Start();
    Do("wait 1");
    ASSERT_FALSE(UserPreferences::Data().adsDisabled_IAP);
    FindInScene<IAPController>()->RestorePurchases();
    Do("wait 0.1");
    EXPECT_TRUE(UserPreferences::Data().adsDisabled_IAP);
}

TEST_F(StoreTest, EachDiscountOfferIsShorterUntilThereAreNone) {
    Start();
    // A live reference: it goes on counting, so the later checks read the total of that moment.
    const int& closings = CountOf(GameActions::DiscountPanelClosed);
    EXPECT_EQ(OpenDiscount(), "01:00:00");
    // Two backs are sent for one offer, yet just one closing may be counted.
    Do("back; back; wait 1");
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(OpenDiscount(), "30:00");
    Do("tap Close; wait 1");
    EXPECT_EQ(OpenDiscount(), "10:00");
    // About 0.6 seconds went by in `OpenDiscount`, so 600 - 541.6 leaves 58.4, which the clock
    // rounds up to 00:59. The next 60 seconds run it out, and the panel's own closing is the
    // third.
    Do("wait 541");
    EXPECT_EQ(TextOf("Countdown"), "00:59");
    Do("wait 60");
    EXPECT_EQ(closings, 3);
    EXPECT_EQ(OpenDiscount(), "");
}

TEST_F(StoreTest, ARestartWaitsForTheDiscountWhichEndsWhenItIsBought) {
    Start();
    Do("level Standard 2; shoot -9 0");
    OpenDiscount();
    // The shot has left 3 balls. While the offer is open the restart is held back, so the count
    // stays at 3; buying closes the offer, and the restarted level has 4 again.
    GameActions::OnRestartLevel.Rise();
    EXPECT_EQ(Do("wait 1; state")["ballsLeft"].Or(0), 3);
    EXPECT_EQ(Do("tap Buy; wait 0.1; tap Accept; wait 1; state")["ballsLeft"].Or(0), 4);
    EXPECT_TRUE(UserPreferences::Data().adsDisabled_IAP);
    EXPECT_EQ(OpenDiscount(), "");
    // The refused second offer must not be counted as displayed.
    EXPECT_EQ(UserPreferences::Data().displayedAdsDiscounts, 1);
}

TEST_F(StoreTest, TheWatchAdButtonShowsItsGainAndOnlyTellsItsObservers) {
    Start();
    auto& button = Instantiate("Prefabs/UI/Store/WatchAdButton", {.parent = &Named("Menu")}).Get<UI_WatchAdButton>();
    const int& presses = CountOf(button.OnButtonPressed());
    Do("wait 1; tap WatchAdButton");
    EXPECT_EQ(TextOf("WatchAdButton"), "Gems: +1");
    EXPECT_EQ(presses, 1);
    button.UpdateVisible(false);
    // The driver throws when it is told to tap something that can't be seen, which is how the
    // hidden button is noticed.
    EXPECT_ANY_THROW(Do("tap WatchAdButton"));
}

}  // namespace
}  // namespace game
