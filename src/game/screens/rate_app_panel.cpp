/*
 * Scales a rating pop-up in when it is created, and out again before destroying it. Either button
 * ends in Disappear; the rating button first opens the store link. Two values go into the saved
 * preferences: how often the panel was shown, and whether the player followed the link.
 */
#include "game/screens/rate_app_panel.hpp"

#include "engine/scene/runtime.hpp"
#include "engine/ui/canvas.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/globals.hpp"
#include "game/foundation/saturated.hpp"
#include "game/foundation/user_preferences.hpp"
#include "platform/device.hpp"
#include "platform/platform.hpp"

namespace game {
namespace {

constexpr TweenOptions APPEAR{.time = 0.3F, .ease = Ease::OutQuad, .unscaled = true};
constexpr TweenOptions DISAPPEAR{.time = 0.2F, .ease = Ease::InQuad, .unscaled = true};

}  // namespace

void RateAppPanelController::Describe(Schema<RateAppPanelController>& schema) {
    schema.Field("scalableContent", &RateAppPanelController::scalableContent)
        .Operation("OnRateUsButtonPressed", &RateAppPanelController::OnRateUsButtonPressed)
        .Operation("OnCancelButtonPressed", &RateAppPanelController::OnCancelButtonPressed);
}

void RateAppPanelController::OnCreated() {
    appearing = Tween(0, 1, APPEAR, &RateAppPanelController::SetScale);
    SetScale(0);
    GameActions::RateAppPanelCreated.Raise();
    int& showings = UserPreferences::Data().rateAppsShowed;
    // The sum is made in 64 bits, since adding 1 to an int of 2147483647 would overflow before
    // Saturated could bring it back into range.
    showings = Saturated(std::int64_t{showings} + 1);
    UserPreferences::Save();
}

void RateAppPanelController::OnRateUsButtonPressed() {
    AudioController::instance()->PlayButtonSound();
    const std::string& link = Globals::instance()->rateAppLink_Android;
    // Without a link nothing opens, so the game is not marked as rated, but the panel still
    // closes.
    if (!link.empty()) {
        CurrentPlatform().device->OpenUrl(link);
        UserPreferences::Data().gameRated = true;
        UserPreferences::Save();
    }
    Disappear();
}

void RateAppPanelController::OnCancelButtonPressed() {
    AudioController::instance()->PlayButtonSound();
    Disappear();
}

void RateAppPanelController::Disappear() {
    Object().Get<CanvasGroup>().SetInteractable(false);
    // Both tweens write the scale through SetScale, so a press during the appearance must end that
    // one before the shrinking starts.
    appearing.Stop();
    Tween(1, 0, DISAPPEAR, &RateAppPanelController::SetScale).OnComplete([this] { Object().Destroy(); });
}

}  // namespace game
