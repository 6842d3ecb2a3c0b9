/*
 * Drives the skins button: a routine makes it pulse while the unlocked count is kept current
 * through an event. The first input sets hiddenInLevel, which both slides the button away and ends
 * the routine. Pressing the button raises a game event and opens the skins menu.
 */
#include "game/screens/skins_button.hpp"

#include "game/commerce/analytics_controller.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/meta/skins_manager.hpp"

namespace game {
namespace {

constexpr float FIRST_SQUISH_DELAY = 1;
// Counts from the start of one pulse to the start of the next. The two halves take 0.25 + 0.25 =
// 0.5 seconds, which leaves 0.42 at rest; a period under 0.5 would let pulses overlap and fight
// over the scale.
constexpr float SQUISH_PERIOD = 0.92F;
constexpr float SQUISH = 0.2F;
constexpr TweenOptions HALF_SQUISH{.time = 0.25F, .ease = Ease::OutBack};
constexpr float HIDDEN_X = 400;
constexpr TweenOptions SLIDE_AWAY{.time = 0.2F, .ease = Ease::InQuad};

}  // namespace

void SkinsButton::Describe(Schema<SkinsButton>& schema) {
    schema.Field("buttonTransform", &SkinsButton::buttonTransform)
        .Field("skinsMenuPrefab", &SkinsButton::skinsMenuPrefab)
        .Field("SkinsCountText", &SkinsButton::SkinsCountText)
        .Operation("OnButtonPressed", &SkinsButton::OnButtonPressed);
}

void SkinsButton::OnEnabled() {
    GameActions::OnInput.Subscribe(this, &SkinsButton::OnInput);
    GameActions::OnSkinUnlocked.Subscribe(this, &SkinsButton::UpdateSkinsAmount);
}

void SkinsButton::OnDisabled() {
    GameActions::OnInput.UnsubscribeAll(this);
    GameActions::OnSkinUnlocked.UnsubscribeAll(this);
}

void SkinsButton::OnFirstFrame() {
    UpdateSkinsAmount();
    ShakeButton();
}

void SkinsButton::UpdateSkinsAmount() {
    SkinsCountText->SetText(
        fmt::format("{}/{}", UserPreferences::Data().unlockedSkinsIds.size(), SkinsManager::instance()->skins.size()));
}

Routine SkinsButton::Squish() {
    // Widens by as much as it flattens: a value of 0.2 gives a scale of 1.2 by 0.8.
    const auto apply = [this](float value) { buttonTransform->Object().SetLocalScale({1 + value, 1 - value}); };
    co_await Seconds(FIRST_SQUISH_DELAY);
    // Once it has slid off the screen, nobody sees it squish.
    while (!hiddenInLevel) {
        Tween(0, SQUISH, HALF_SQUISH, apply).OnComplete([this, apply] { Tween(SQUISH, 0, HALF_SQUISH, apply); });
        co_await Seconds(SQUISH_PERIOD);
    }
}

void SkinsButton::OnInput() {
    // The exchange sets the flag and gives its old value, so later inputs return here and do not
    // restart the slide from 0.
    if (std::exchange(hiddenInLevel, true)) return;
    Tween(0, HIDDEN_X, SLIDE_AWAY, [this](float x) { buttonTransform->SetAnchoredX(x); });
}

void SkinsButton::OnButtonPressed() {
    AudioController::instance()->PlayButtonSound();
    AnalyticsController::OnSkinsButtonPressedInGameRoom();
    GameActions::OnSkinsButtonInGameRoomPressed.Raise();
    skinsMenuPrefab.Instantiate();
}

}  // namespace game
