/*
 * Fills in the gem amount once on the first frame and turns clicks into the subject's event.
 * `UpdateVisible` switches the same button between usable and refused, whatever has subscribed to
 * it.
 */
#include "game/commerce/watch_ad_button.hpp"

#include "engine/formats/text.hpp"
#include "game/foundation/globals.hpp"
#include "game/foundation/language_controller.hpp"

namespace game {

void UI_WatchAdButton::Describe(Schema<UI_WatchAdButton>& schema) {
    schema.Field("_watchAdButton", &UI_WatchAdButton::_watchAdButton)
        .Field("canvasGroup", &UI_WatchAdButton::canvasGroup)
        .Field("gainText", &UI_WatchAdButton::gainText)
        .Field("onGainTextSection", &UI_WatchAdButton::onGainTextSection);
}

void UI_WatchAdButton::OnFirstFrame() {
    _watchAdButton->onClick.Subscribe(this, [this] { _onButtonPressed.Rise(); });
    // Read once: a later change of `gemsForRewardAd` does not reach the text. With 5 gems, "{0}"
    // in the section's string becomes "5".
    gainText->SetText(Replaced(LanguageController::GetStringWithSpaces(onGainTextSection), "{0}",
                               std::to_string(Globals::instance()->gemsForRewardAd)));
}

// Despite the name nothing is hidden: at false the button stays on screen at 0.6 alpha and refuses
// presses.
void UI_WatchAdButton::UpdateVisible(bool visible) {
    constexpr float DIMMED = 0.6F;
    _watchAdButton->SetInteractable(visible);
    canvasGroup->SetAlpha(visible ? 1 : DIMMED);
}

void WatchV4VCAdButton::Describe(Schema<WatchV4VCAdButton>& schema) {
    schema.Field("watchAdButton", &WatchV4VCAdButton::watchAdButton)
        .Operation("UpdatePanelView", &WatchV4VCAdButton::UpdatePanelView)
        .Operation("ShowV4VCAd", &WatchV4VCAdButton::ShowV4VCAd)
        .Operation("OnRewardEarned", &WatchV4VCAdButton::OnRewardEarned);
}

}  // namespace game
