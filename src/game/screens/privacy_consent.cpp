/*
 * Runs the consent panels around one saved flag, RODOAccepted. While it is unset, TryOpenRODOPanel
 * puts up the info panel, and agreeing there sets it. Withdrawing leads from the privacy menu to a
 * confirmation panel, which clears the flag, waits, and brings the info panel back. A panel closes
 * in two steps: Leave triggers the animation, and OnEndAnimation, which the animator calls,
 * destroys the panel.
 */
#include "game/screens/privacy_consent.hpp"

#include "engine/animation/animator.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/foundation/extensions.hpp"
#include "game/foundation/globals.hpp"
#include "game/foundation/language_controller.hpp"
#include "game/foundation/user_preferences.hpp"
#include "platform/device.hpp"
#include "platform/platform.hpp"

namespace game {
namespace {

constexpr std::string_view INFO_PANEL = "RODO_Info";
constexpr std::string_view CONFIRMATION_PANEL = "RODO_CancelConsent_Sucessfully";
constexpr float INFO_PANEL_DELAY = 1;

void StoreConsent(bool given) {
    UserPreferences::Data().RODOAccepted = given;
    UserPreferences::Save();
}

UiText& TextNamed(const SceneObject& panel, std::string_view name) {
    return TransformDeepChildExtension::FindDeepChild(panel, name)->Get<UiText>();
}

}  // namespace

void RODO::TryOpenRODOPanel() {
    if (!UserPreferences::Data().RODOAccepted) Instantiate(INFO_PANEL);
}

void ConsentPanel::Describe(Schema<ConsentPanel>& schema) {
    schema.Operation("OnBackAction", &ConsentPanel::OnBackAction)
        .Operation("OnEndAnimation", &ConsentPanel::OnEndAnimation);
}

// The interactable flag does two jobs: it blocks further presses during the animation, and
// IsLeaving reads it as the mark that the panel is on its way out. Turning it off for another
// reason would make RODOPrivacyMenu ignore the back key.
void ConsentPanel::Leave(const std::string& trigger) {
    Object().Get<CanvasGroup>().SetInteractable(false);
    Object().Get<Animator>().SetTrigger(trigger);
}

bool ConsentPanel::IsLeaving() const {
    return !Object().Get<CanvasGroup>().IsInteractable();
}

// Unregisters first, since BackManager was given this object in OnCreated and must not hold it
// once it is destroyed.
void ConsentPanel::OnEndAnimation() {
    BackManager::instance()->UnregisterObject(*this);
    Object().Destroy();
}

void RODOInfoPanelController::Describe(Schema<RODOInfoPanelController>& schema) {
    using Self = RODOInfoPanelController;
    schema.Extends<ConsentPanel>()
        .Field("currentAgreement", &Self::currentAgreement)
        .Operation("OnAgreeButtonPressed", &Self::OnAgreeButtonPressed)
        .Operation("OnDisagreeButtonPressed", &Self::OnDisagreeButtonPressed)
        .Operation("ChangeAgreementCounter", &Self::ChangeAgreementCounter);
}

void RODOInfoPanelController::OnCreated() {
    // The base call registers the panel for the back key, which the inherited empty OnBackAction
    // then swallows.
    ConsentPanel::OnCreated();
    TextNamed(Object(), "MainTextField").SetText(LanguageController::GetRichString("RODO_InfoPanel_MainText"));
    CallAfter(INFO_PANEL_DELAY, [this] { Object().Get<Animator>().SetTrigger("Appear"); });
}

void RODOInfoPanelController::OnAgreeButtonPressed() {
    AudioController::instance()->PlayButtonSound();
    StoreConsent(true);
    Leave("Disappear");
}

void RODOInfoPanelController::OnDisagreeButtonPressed() {
    AudioController::instance()->PlayButtonSound();
    CurrentPlatform().device->Quit();
}

void RODOInfoPanelController::ChangeAgreementCounter() {
    TextNamed(Object(), "Counter").SetText("2 / 2");
}

void RODOPrivacyMenu::Describe(Schema<RODOPrivacyMenu>& schema) {
    schema.Extends<ConsentPanel>()
        .Operation("OnClickPrivacy", &RODOPrivacyMenu::OnClickPrivacy)
        .Operation("OnClickCancelConsent", &RODOPrivacyMenu::OnClickCancelConsent);
}

void RODOPrivacyMenu::OnClickPrivacy() {
    AudioController::instance()->PlayButtonSound();
    CurrentPlatform().device->OpenUrl(Globals::instance()->privacyPolicyLink);
}

void RODOPrivacyMenu::OnClickCancelConsent() {
    AudioController::instance()->PlayButtonSound();
    Instantiate(CONFIRMATION_PANEL);
    Leave("Hide");
}

void RODOPrivacyMenu::OnBackAction() {
    // The panel stays registered until its animation ends, so a second back press can still arrive
    // here and would repeat the sound and the trigger.
    if (IsLeaving()) return;
    AudioController::instance()->PlayButtonSound();
    Leave("Hide");
}

void RODOCancelConsentSucessfully::Describe(Schema<RODOCancelConsentSucessfully>& schema) {
    schema.Extends<ConsentPanel>().Field("waitSeconds", &RODOCancelConsentSucessfully::waitSeconds);
}

void RODOCancelConsentSucessfully::OnFirstFrame() {
    // Saved before the wait, so that closing the game during it still leaves consent withdrawn.
    StoreConsent(false);
    CallAfter(waitSeconds, [this] {
        Instantiate(INFO_PANEL);
        Leave("Hide");
    });
}

}  // namespace game
