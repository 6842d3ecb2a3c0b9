/*
 * Runs the options panel: its entry, its three switches, its link buttons and its exit. Creation
 * fills in the texts and puts the body at its starting point; the first frame records where the
 * buttons rest, zeroes them and starts the tweens. Each switch flips a value in the player's
 * stored data through Flip, then passes the result to the system concerned. Closing reverses the
 * shadow and the slide. A small button component at the end opens the panel.
 */
#include "game/screens/options_panel.hpp"

#include "engine/scene/runtime.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/foundation/globals.hpp"
#include "game/foundation/language_controller.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/foundation/vibration_controller.hpp"
#include "platform/ad_mediation.hpp"
#include "platform/device.hpp"
#include "platform/platform.hpp"

namespace game {
namespace {

constexpr TweenOptions SHADOW_FADE{.time = 0.3F, .ease = Ease::Linear};
constexpr TweenOptions BODY_SLIDE{.time = 0.2F, .ease = Ease::OutQuad};
constexpr TweenOptions SWITCH_POP{.time = 0.3F, .delay = 0.1F, .ease = Ease::OutQuart};
constexpr TweenOptions BUTTON_DROP{.time = 0.3F, .delay = 0.1F, .ease = Ease::OutQuad};
constexpr float SWITCH_START_SCALE = 3;
// Measured in progress, not seconds: each of the lower buttons starts this much after the one
// before it.
constexpr float DROP_STAGGER = 0.2F;

void OpenLink(const std::string& link) {
    AudioController::instance()->PlayButtonSound();
    CurrentPlatform().device->OpenUrl(link);
}

}  // namespace

void OptionsPanelController::Describe(Schema<OptionsPanelController>& schema) {
    using Self = OptionsPanelController;
    schema.Field("SoundON", &Self::SoundON)
        .Field("SoundOFF", &Self::SoundOFF)
        .Field("MusicON", &Self::MusicON)
        .Field("MusicOFF", &Self::MusicOFF)
        .Field("VibrationON", &Self::VibrationON)
        .Field("VibrationOFF", &Self::VibrationOFF)
        .Field("shadowPanel", &Self::shadowPanel)
        .Field("soundImage", &Self::soundImage)
        .Field("musicImage", &Self::musicImage)
        .Field("vibrationImage", &Self::vibrationImage)
        .Field("scalableContent", &Self::scalableContent)
        .Field("privacyButton", &Self::privacyButton)
        .Field("rateButton", &Self::rateButton)
        .Field("gamesButton", &Self::gamesButton)
        .Field("label", &Self::label)
        .Field("privacyText", &Self::privacyText)
        .Field("rateText", &Self::rateText)
        .Field("ourGamesText", &Self::ourGamesText)
        .Operation("SoundOnOff", &Self::SoundOnOff)
        .Operation("MusicOnOff", &Self::MusicOnOff)
        .Operation("VibrationOnOff", &Self::VibrationOnOff)
        .Operation("OnPrivatePolicyButton", &Self::OnPrivatePolicyButton)
        .Operation("OnRateAppButton", &Self::OnRateAppButton)
        .Operation("OurGamesPressed", &Self::OurGamesPressed)
        .Operation("OnOptionExit", &Self::OnOptionExit);
}

void OptionsPanelController::OnCreated() {
    // Paired with UnregisterObject in OnBackAction.
    BackManager::instance()->RegisterObject(*this);
    label->SetText(LanguageController::GetString("Option_Title"));
    privacyText->SetText(LanguageController::GetString("Options_Privacy"));
    rateText->SetText(LanguageController::GetString("Options_RateApp"));
    ourGamesText->SetText(LanguageController::GetString("Options_OurGames"));
    // A link that is not set leads nowhere, so its button is greyed out.
    rateButton->Object().Get<UiButton>().SetInteractable(!Globals::instance()->rateAppLink.empty());
    gamesButton->Object().Get<UiButton>().SetInteractable(!Globals::instance()->ourGamesLink.empty());

    // It is drawn once before its first frame.
    panelFinishingPos = scalableContent->AnchoredPosition();
    // The resting position is already stored, so the body can move to the origin, where its slide
    // begins.
    SetBodyPosition({});
    SetShadow(0);
}

void OptionsPanelController::OnFirstFrame() {
    // Each entry keeps the rect's resting position, so this has to run before DropButtons moves
    // anything.
    const auto addDrop = [this](UiRect& rect, float lag) { drops.push_back({rect, rect.AnchoredPosition(), lag}); };
    addDrop(soundImage->GetRect(), 0);
    addDrop(musicImage->GetRect(), 0);
    // Sound and music drop together with lag 0; privacy, rate and games follow with 0.2, 0.4 and
    // 0.6.
    for (const Ref<UiRect>& button : {privacyButton, rateButton, gamesButton}) {
        addDrop(*button, drops.back().lag + DROP_STAGGER);
    }
    // Scale 0 hides the two switches until their pop, which runs from 3 down to 1.
    ScaleSwitches(0);
    DropButtons(0);
    ShowSettings();
    // Comes last because it reads the lag of the last drop, so the list must be filled.
    AnimateIn();
}

void OptionsPanelController::AnimateIn() {
    Tween(shadowPanel->Alpha(), 1, SHADOW_FADE, &OptionsPanelController::SetShadow);
    Tween(scalableContent->AnchoredPosition(), panelFinishingPos, BODY_SLIDE, &OptionsPanelController::SetBodyPosition);
    Tween(SWITCH_START_SCALE, 1, SWITCH_POP, &OptionsPanelController::ScaleSwitches);
    // Progress runs beyond 1 by the largest lag, here to 1.6, so that the last button arrives as
    // well. All drops share the one duration of 0.3 seconds.
    Tween(0, 1 + drops.back().lag, BUTTON_DROP, &OptionsPanelController::DropButtons);
}

void OptionsPanelController::ScaleSwitches(float scale) {
    soundImage->Object().SetLocalScale(scale);
    musicImage->Object().SetLocalScale(scale);
}

void OptionsPanelController::DropButtons(float progress) {
    // The clamp holds a button at the origin until its lag has passed, then stops it at its
    // resting place. At progress 0.8 the sound switch has covered 0.8 of its way and the games
    // button 0.2.
    for (const Drop& drop : drops) drop.rect->SetAnchoredPosition(drop.finishingPos * Clamp01(progress - drop.lag));
}

void OptionsPanelController::ShowSettings() {
    const PlayerData& player = UserPreferences::Data();
    // The sprites are taken from the stored data each time, so they cannot drift from what is
    // saved.
    soundImage->sprite = player.sound ? SoundON : SoundOFF;
    musicImage->sprite = player.music ? MusicON : MusicOFF;
    vibrationImage->sprite = player.vibration ? VibrationON : VibrationOFF;
}

void OptionsPanelController::Flip(bool& setting) {
    AudioController::instance()->PlayButtonSound();
    // The reference points into the player's data, so this changes the value that ShowSettings
    // reads and Save writes. Both must come after it.
    setting = !setting;
    ShowSettings();
    UserPreferences::Save();
}

void OptionsPanelController::SoundOnOff() {
    bool& IsSoundOn = UserPreferences::Data().sound;
    Flip(IsSoundOn);
    // Flip has changed the value behind the reference, so this passes the new state, inverted:
    // switching sound on passes false.
    AudioController::instance()->ToggleEffectsAudio(!IsSoundOn);
}

void OptionsPanelController::MusicOnOff() {
    bool& IsMusicOn = UserPreferences::Data().music;
    Flip(IsMusicOn);
    // Inverted like the sound switch, and also read after the flip.
    AudioController::instance()->ToggleMusicAudio(!IsMusicOn);
}

void OptionsPanelController::VibrationOnOff() {
    bool& IsVibrationOn = UserPreferences::Data().vibration;
    Flip(IsVibrationOn);
    // A short buzz confirms switching on; switching off stays still.
    if (IsVibrationOn) VibrationController::Haptic(HapticPattern::MediumImpact);
}

void OptionsPanelController::OnPrivatePolicyButton() {
    AudioController::instance()->PlayButtonSound();
    // Opens the ad consent form and not a link, so it needs no address from Globals.
    CurrentPlatform().ads->EditConsent();
}

void OptionsPanelController::OnRateAppButton() {
    OpenLink(Globals::instance()->rateAppLink);
}

void OptionsPanelController::OurGamesPressed() {
    OpenLink(Globals::instance()->ourGamesLink);
}

void OptionsPanelController::OnBackAction() {
    // Leaves the back handling before the exit starts, so the closing panel does not take another
    // back press.
    BackManager::instance()->UnregisterObject(*this);
    OnOptionExit();
}

void OptionsPanelController::OnOptionExit() {
    // The flag is set on the first call and not cleared, so further presses during the exit bring
    // no second sound or tween.
    if (std::exchange(currentlyInExit, true)) return;
    AudioController::instance()->PlayButtonSound();
    AnimateOUT();
}

void OptionsPanelController::AnimateOUT() {
    // Starts from the present alpha, not from 1. The completion hangs on the shadow because it
    // takes 0.3 seconds and the body 0.2, so the slide is over by then.
    Tween(shadowPanel->Alpha(), 0, SHADOW_FADE, &OptionsPanelController::SetShadow)
        .OnComplete(&OptionsPanelController::OnPanelPopOutCompleted);
    Tween(scalableContent->AnchoredPosition(), Vec2(), BODY_SLIDE, &OptionsPanelController::SetBodyPosition);
}

void UI_OptionsButton::Describe(Schema<UI_OptionsButton>& schema) {
    schema.Field("optionsPanelPrefab", &UI_OptionsButton::optionsPanelPrefab)
        .Operation("OpenOptionsPanel", &UI_OptionsButton::OpenOptionsPanel);
}

void UI_OptionsButton::OpenOptionsPanel() {
    // With no template set, the press does nothing.
    if (optionsPanelPrefab) optionsPanelPrefab.Instantiate();
}

}  // namespace game
