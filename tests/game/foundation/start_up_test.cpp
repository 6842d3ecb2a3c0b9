/*
 * Covers what happens between launch and a usable menu: device settings, broken resources, the
 * loading overlay, singletons, sound and vibration. Tests change options or settings first and
 * then start the game, since these are read on the way up. Recorders stand in for speakers and
 * haptics, so the checks read what was played instead of listening for it.
 */
#include "desktop/services/local_game_services.hpp"
#include "desktop/services/recorders.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/foundation/globals.hpp"
#include "game/foundation/loading_canvas_controller.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/foundation/vibration_controller.hpp"
#include "support/empty_menu_test.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using StartUp = test::EmptyMenuTest;

// A type of its own for this test, so no game code can have created an instance beforehand.
class Whistle final : public Singleton<Whistle> {};

TEST_F(StartUp, ReachesTheMenuWhateverFails) {
    // Five characters are too few for a DES key. Together with the broken resources and the
    // stalled services below, this must be reported without keeping the menu from loading.
    options.settings.save.playerKey = "short";
    Launch();
    Provide("Scenes/MainMenu", "children: []");
    Provide("SkinResources/SkinsList", "nonsense: 1");
    Provide("Prefabs/UI/LoadingCanvas", "Nonsense: {}");
    Service<desktop::LocalGameServices>(&platform::Platform::gameServices).conduct = desktop::Conduct::Stall;

    WaitForScene("MainMenu");
    for (const char* failure : {"DES key", "SkinsList", "LoadingCanvas"}) EXPECT_TRUE(log.TakeError(failure));
}

TEST_F(StartUp, SetsUpForTheDevice) {
    Set("links.rateApp=https://example.org/rate");
    Set("device.language=Polish");
    StartEmpty();
    EXPECT_EQ(Globals::instance()->applicationId, 82);
    EXPECT_EQ(Globals::instance()->rateAppLink, "https://example.org/rate");

    // This assignment replaces the whole device, so fields not named here return to their
    // defaults.
    options.device = {.system = platform::OperatingSystem::Desktop, .language = platform::SystemLanguage::Unknown};
    StartEmpty();
    EXPECT_EQ(Globals::instance()->applicationId, 83);
    EXPECT_EQ(Globals::instance()->rateAppLink, "");
}

TEST_F(StartUp, TheOverlayCoversEachChangeOfSceneAndSoundsOnce) {
    StartEmpty();
    Provide("Scenes/Other", "children: []");
    const auto& overlay = FindInScene<LoadingCanvasController>()->Object().Get<Canvas>();
    EXPECT_FALSE(overlay.IsShown());

    LoadingCanvasController::LoadScene("Other");
    RunFrames(3);
    EXPECT_TRUE(overlay.IsShown());
    // The overlay is already up while the old scene is still the current one, so the change itself
    // happens behind it.
    EXPECT_EQ(SceneName(), "MainMenu");
    WaitForScene("Other");
    EXPECT_FALSE(overlay.IsShown());

    // One sound for the start and the scene change together. It must play on past the change, and
    // its source disappears by itself afterwards.
    EXPECT_THAT(Speakers().Played(), ElementsAre("Splash"));
    EXPECT_FALSE(Speakers().voices.front().stopped);
    EXPECT_TRUE(RunUntil([] { return !FindObjectNamed("IndividualAudioSource_Splash"); }));
}

TEST_F(StartUp, ASingletonFoundInASceneIsNotMadeAgainAfterIt) {
    StartEmpty();
    const Ref<Whistle> placed = CreateObject("Referee").Add<Whistle>();
    EXPECT_EQ(Whistle::instance(), placed);

    LoadScene("MainMenu");
    RunFrames();
    // The scene change destroyed the object that carried the instance. Asking again logs a message
    // and gives null; a replacement is not created.
    EXPECT_FALSE(Whistle::instance());
    EXPECT_EQ(log.Count("already destroyed on application quit"), 1);
}

TEST_F(StartUp, TheSavedSwitchesSilenceSoundAndVibration) {
    StartEmpty();
    VibrationController::Haptic(HapticPattern::Warning);
    UserPreferences::Data().sound = false;
    UserPreferences::Data().vibration = false;
    // The switch in the live data acts at once, so this second pattern is not recorded.
    VibrationController::Haptic(HapticPattern::Failure);
    EXPECT_THAT(Service<desktop::HapticsRecorder>(&platform::Platform::haptics).played,
                ElementsAre(HapticPattern::Warning));
    UserPreferences::Save();

    StartEmpty();
    // Sound off lowers the effects alone; music has a separate switch and stays at 0.
    EXPECT_EQ(AudioMixer::Current().Parameter("EffectsVolume"), -80);
    EXPECT_EQ(AudioMixer::Current().Parameter("MusicVolume"), 0);
}

TEST_F(StartUp, ThereIsOnePlaylistAndItGoesRound) {
    StartEmpty();
    Instantiate("Prefabs/AudioController");
    AudioController::instance()->PlayBackgroungMusic();
    AudioController::instance()->PlayBackgroungMusic();

    RunUntil([] { return Speakers().voices.size() == 5; }, 600);
    // The second request to play and the extra prefab must not start a parallel song. After three
    // songs the first one comes round again.
    EXPECT_THAT(Speakers().Played(), ElementsAre("Splash", "KickOff", "BeachBall", "Floodlights", "KickOff"));
    EXPECT_EQ(FindAllInScene<AudioController>().size(), 1);
}

}  // namespace
}  // namespace game
