/*
 * Works the options panel, its links and the consent dialogs, and compares what the running
 * services do, what the screen shows and what has been saved. StartMenu closes and relaunches the
 * app, so a switch that keeps its position across it must have been stored. The desktop services
 * keep lists of opened links, played sounds and haptic pulses for the tests to read.
 */
#include "desktop/services/desktop_device.hpp"
#include "desktop/services/recorders.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/screens/privacy_consent.hpp"
#include "menu_test.hpp"

namespace game {
namespace {

using testing::ElementsAre;

class OptionsTest : public MenuTest {
protected:
    void OpenOptions() { Do("tap Options; wait 0.5"); }
    // Reads the state from the switch's picture, whose path ends in On, so it tests the display
    // and not the preference behind it.
    static bool ShowsOn(std::string_view name) {
        return Named("AboveTheScreen")
            .FindChild(fmt::format("Panel/{}", name))
            ->Get<UiImage>()
            .sprite.Path()
            .ends_with("On");
    }
    static const std::vector<std::string>& OpenedUrls() {
        return Service<desktop::DesktopDevice>(&platform::Platform::device).OpenedUrls();
    }
};

TEST_F(OptionsTest, SwitchesActAtOnceAndAreKeptOverARestart) {
    StartMenu();
    OpenOptions();
    Do("tap SoundOnOff; tap VibrationOnOff");
    EXPECT_TRUE(AudioController::instance()->IsMasterMuted());
    EXPECT_FALSE(AudioController::instance()->IsMusicMuted());
    EXPECT_FALSE(UserPreferences::LoadFromFile().sound);

    StartMenu();
    OpenOptions();
    EXPECT_TRUE(AudioController::instance()->IsMasterMuted());
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_THAT((std::array{ShowsOn("Sound"), ShowsOn("Music"), ShowsOn("Vibration")}),
                ElementsAre(false, true, false));

    // Vibration is off by now: the first tap turns it on with one impact, the second turns it off
    // without another.
    Do("tap SoundOnOff; tap MusicOnOff; tap VibrationOnOff; tap VibrationOnOff");
    EXPECT_FALSE(AudioController::instance()->IsMasterMuted());
    EXPECT_TRUE(AudioController::instance()->IsMusicMuted());
    EXPECT_THAT(Service<desktop::HapticsRecorder>(&platform::Platform::haptics).played,
                ElementsAre(platform::HapticPattern::MediumImpact));
}

TEST_F(OptionsTest, LinksOpenAndThoseNotSetAreGreyedOutAndThePanelClosesOnce) {
    StartMenu();
    OpenOptions();
    EXPECT_FALSE(CanTap("Rate"));
    EXPECT_FALSE(CanTap("Games"));

    Set("links.rateApp=https://example.org/rate");
    StartMenu();
    OpenOptions();
    EXPECT_FALSE(CanTap("Games"));
    Do("tap Rate");
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://example.org/rate"));

    const std::size_t sounds = Speakers().Played().size();
    // The two closings follow each other without a wait; a single new sound means that the second
    // did nothing.
    Do("tap Close; back; wait 0.4");
    EXPECT_EQ(Speakers().Played().size(), sounds + 1);
    EXPECT_EQ(driver->Count("OptionsPanelController"), 0);
}

TEST_F(OptionsTest, PrivacyReopensTheAdNetworksQuestion) {
    StartMenu();
    OpenOptions();
    Do("tap Privacy; wait 0.2; tap Decline; wait 0.2");
    EXPECT_EQ(log.Count("$ConsentState: Withheld"), 1);
    EXPECT_TRUE(CanTap("Privacy"));
}

using PrivacyConsentTest = OptionsTest;

TEST_F(PrivacyConsentTest, ItIsAskedUntilGivenAndAgainOnceWithdrawn) {
    Set("links.privacyPolicy=https://example.org/privacy");
    StartMenu();
    RODO::TryOpenRODOPanel();
    Do("wait 0.5");
    // The question takes a while to come up, and until then there is nothing to tap.
    EXPECT_THAT(driver->Buttons(), testing::IsEmpty());
    // Back must not dismiss the question: Agree is still there to tap.
    Do("wait 1; back; wait 0.5; tap Agree");
    EXPECT_TRUE(UserPreferences::LoadFromFile().RODOAccepted);
    Do("wait 0.4");
    RODO::TryOpenRODOPanel();
    EXPECT_EQ(driver->Count("RODOInfoPanelController"), 0);

    Instantiate("Prefabs/UI/PrivacyMenu");
    Do("wait 0.4; tap Policy; back; wait 0.4");
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://example.org/privacy"));
    EXPECT_EQ(driver->Count("RODOPrivacyMenu"), 0);

    Instantiate("Prefabs/UI/PrivacyMenu");
    Do("wait 0.4; tap Withdraw; back");
    EXPECT_FALSE(UserPreferences::LoadFromFile().RODOAccepted);
    Do("wait 2.5");
    // The menu and the note of withdrawal have both gone, and the question has come back, as the
    // tap on Disagree needs it.
    EXPECT_EQ(driver->Count("RODOPrivacyMenu") + driver->Count("RODOCancelConsentSucessfully"), 0);
    Do("tap Disagree");
    EXPECT_TRUE(driver->App().IsQuitting());
}

}  // namespace
}  // namespace game
