/*
 * Runs the ads controller against a placeholder network whose conduct a test can switch between
 * working, failing and refusing. A rewarded ad is asked for by subscribing a Caller and then
 * showing the ad; the counts kept by the Caller tell whether it paid. Consent and settings are put
 * in place before the start of a run, and later starts within one test stand for later runs of the
 * same player. The last test adds cached house ads and a purchase made through the store.
 */
#include "desktop/services/placeholder_ads.hpp"
#include "game/commerce/ads_controller.hpp"
#include "game/foundation/back_manager.hpp"
#include "game/foundation/user_preferences.hpp"
#include "house_ads/house_ads_test.hpp"
#include "support/empty_menu_test.hpp"

namespace game {
namespace {

using desktop::Conduct;
using platform::AdSize;

// Pay serves as the handler for whichever event a test looks at, and backs counts the back presses
// that got through to the game.
class Caller final : public Component, public IBackAction {
public:
    void Pay() { ++paid; }
    void OnBackAction() override { ++backs; }

    int paid = 0;
    int backs = 0;
};

class AdsTest : public test::EmptyMenuTest {
protected:
    static AdsController& Ads() { return *AdsController::instance(); }
    static desktop::PlaceholderAds& Network() { return Service<desktop::PlaceholderAds>(&platform::Platform::ads); }
    static Caller& NewCaller() { return CreateObject("Caller").Add<Caller>(); }
    static void Ask(Caller& caller) {
        // Subscribed before the ad is shown, so the handler is in place whatever the ad does.
        Ads().OnRewardedAdWatched().Subscribe(&caller, &Caller::Pay);
        Ads().ShowRewardedAd();
    }
    void WatchToTheEnd() { Do("wait 3.2"); }
};

TEST_F(AdsTest, ConsentIsAskedOnEachRunUntilItIsAnswered) {
    adConsentGiven = false;
    StartEmpty();
    // Going back is no answer: the sheet stays, and the next run asks again.
    Do("wait 1; back; wait 1");
    EXPECT_FALSE(Ads().consentShown());
    EXPECT_EQ(driver->Count("SystemSheet"), 1);

    StartEmpty();
    EXPECT_TRUE(Ads().consentShown());
    Do("wait 1; tap Decline; wait 0.1");

    StartEmpty();
    Do("wait 1");
    EXPECT_EQ(driver->Count("SystemSheet"), 0);
    EXPECT_EQ(log.Count("$ConsentState: Withheld"), 2);
    // An answer is not final: the choice can be opened again and changed.
    Network().EditConsent();
    Do("wait 0.1; tap Accept; wait 0.1");
    EXPECT_EQ(log.Count("$ConsentState: Obtained"), 1);
}

TEST_F(AdsTest, TheDriverPlaysALevelOnAFirstRunAndLeavesTheConsentUnanswered) {
    adConsentGiven = false;
    Launch();
    Do("level Standard 1; shoot 0 0; wait 0.1");
    EXPECT_EQ(driver->Count("BallBehaviour"), 1);
    EXPECT_FALSE(Network().consent);
}

TEST_F(AdsTest, AConsentDialogThatFailedToLoadIsAskedForAgain) {
    adConsentGiven = false;
    Launch();
    // Set between the launch and the menu, so the first attempt fails; once the network works, the
    // dialog comes up without another call from the test.
    Network().conduct = Conduct::Fail;
    WaitForScene("MainMenu");
    Do("wait 0.1");
    Network().conduct = Conduct::Work;
    Do("wait 0.1; tap Accept; wait 0.1");
    EXPECT_TRUE(log.TakeError("could not be loaded"));
    EXPECT_TRUE(Ads().consentShown());

    // A second call must not start the mediation again, so its version is logged once.
    Ads().InitializeAds();
    EXPECT_EQ(log.Count("Ad mediation version"), 1);
}

TEST_F(AdsTest, OneAdPaysEachWaitingHandlerOnce) {
    StartEmpty();
    Caller& first = NewCaller();
    Caller& second = NewCaller();
    Ask(first);
    Ask(first);
    Ask(second);
    WatchToTheEnd();
    // Nobody has asked for this ad, so it pays no one: handlers are dropped once paid. The three
    // requests above shared one showing, which makes two with this one.
    Ads().ShowRewardedAd();
    WatchToTheEnd();
    EXPECT_EQ(first.paid, 1);
    EXPECT_EQ(second.paid, 1);
    EXPECT_EQ(Network().TimesShown(AdSize::Rewarded), 2);
}

TEST_F(AdsTest, AnAdThatDidNotPayLeavesNoHandlerForTheNext) {
    StartEmpty();
    for (const Conduct conduct : {Conduct::Work, Conduct::Fail, Conduct::Refuse}) {
        SCOPED_TRACE(EnumName(conduct));
        Caller& unpaid = NewCaller();
        Network().conduct = conduct;
        Ask(unpaid);
        // A working ad is closed after 2, short of the 3.2 that WatchToTheEnd allows, so it
        // doesn't pay. The other two conducts end without a showing to sit through. The handler
        // must be gone in all three cases, or the next ad would pay it too.
        Do(conduct == Conduct::Work ? "wait 2; tap CloseAd; wait 0.1" : "wait 0.1");

        Network().conduct = Conduct::Work;
        Caller& next = NewCaller();
        Ask(next);
        WatchToTheEnd();
        EXPECT_EQ(unpaid.paid, 0);
        EXPECT_EQ(next.paid, 1);
    }
}

TEST_F(AdsTest, AnInterstitialKeepsInputFromTheGameAndTellsWhenItCloses) {
    Set("ads.interstitial=true");
    StartEmpty();
    Spawn("{from: Prefabs/UI/Kit/Screen, children: [{from: Prefabs/UI/Kit/Button}]}");
    Caller& caller = NewCaller();
    BackManager::instance()->RegisterObject(caller);
    Ads().OnInterstitialAdClosed().Subscribe(&caller, &Caller::Pay);
    // The end of a rewarded ad must not be reported as the closing of an interstitial.
    Ads().ShowRewardedAd();
    WatchToTheEnd();
    EXPECT_EQ(caller.paid, 0);

    Ads().ShowInterstitialAd();
    Do("wait 0.1");
    // The ad covers the button, so the driver can't reach it and throws. The back press then
    // closes the ad and goes no further, which leaves backs at 0.
    EXPECT_THROW(Do("tap Button"), std::runtime_error);
    Do("back; wait 0.1; tap Button");
    EXPECT_EQ(caller.paid, 1);
    EXPECT_EQ(caller.backs, 0);
}

TEST_F(AdsTest, RemovingAdsLeavesOnlyTheRewardedOnes) {
    Set("ads.interstitial=true");
    Set("ads.banner=true");
    StartEmpty();
    EXPECT_TRUE(FindObjectNamed("BannerAd"));
    UserPreferences::Data().adsDisabled_IAP = true;
    // Saved, because the next start has to find the purchase.
    UserPreferences::Save();
    Ads().HideBannerPlacement();
    RunFrames();
    EXPECT_FALSE(FindObjectNamed("BannerAd"));

    StartEmpty();
    EXPECT_FALSE(FindObjectNamed("BannerAd"));
    Ads().ShowInterstitialAd();
    Ads().ShowRewardedAd();
    EXPECT_EQ(Network().TimesShown(AdSize::Fullscreen), 0);
    EXPECT_EQ(Network().TimesShown(AdSize::Rewarded), 1);
}

using HouseAdsInTheGameTest = test::HouseAdsTest;

TEST_F(HouseAdsInTheGameTest, NoAdsBoughtRemovesTheHouseAdsAndKeepsTheRewardedOnes) {
    using QuarlowAdsManager::AdType;
    using QuarlowAdsManager::Placement;
    const auto houseAds = [this] { return driver->Count("InterstitialHouseAd") + driver->Count("BannerHouseAd"); };
    Start();
    // The ads are cached for the start, the pause between levels, the menu and the options, so
    // there is something to show at each place. Their absence later is then due to the purchase.
    const engine::Json interstitial = Ad(AdType::InterstitialPortrait, Png({8, 8}));
    for (const Placement placement : {Placement::FULL_SCREEN_START, Placement::FULL_SCREEN_BETTWEEN_LEVELS}) {
        Cache(interstitial, placement);
    }
    const engine::Json banner = Ad(AdType::Banner, Png({880, 130}), "/files/banner.png");
    for (const Placement placement : {Placement::MAIN_MENU_BANNER, Placement::OPTIONS_BANNER}) Cache(banner, placement);
    LoadScene("MainMenu");
    Do("wait 1");
    // Proves that the banner does show before the purchase; the zeros below would mean little
    // without it.
    ASSERT_EQ(driver->Count("BannerHouseAd"), 1);

    Do("tap Store; wait 1; tap BuyNoAds; wait 0.5; tap Accept; wait 1");
    ASSERT_TRUE(UserPreferences::Data().adsDisabled_IAP);
    EXPECT_EQ(houseAds(), 0) << "the menu's banner goes with the purchase";

    // The purchase has to hold in a new run too, not only in the menu where it was made.
    Restart();
    Do("wait 1");
    EXPECT_EQ(houseAds(), 0) << "the first menu of a run";
    Do("tap Options; wait 1");
    EXPECT_EQ(houseAds(), 0) << "the options";
    Do("tap Close; wait 1; level Standard 1; shoot 5.6 0; wait 6");
    ASSERT_EQ(driver->State()["outcome"].Or(""), "won");
    EXPECT_EQ(houseAds(), 0) << "the win panel";
    EXPECT_TRUE(AdsController::instance()->RewardedAdLoaded());
}

}  // namespace
}  // namespace game
