#include "game/commerce/house_ad_slot.hpp"

#include "game/foundation/game_actions.hpp"
#include "game/foundation/user_preferences.hpp"

namespace game {

void HideWhenAdsRemoved::OnCreated() {
    GameActions::NoAdsIAPObtained.Subscribe(this, &HideWhenAdsRemoved::Hide);
    if (UserPreferences::Data().adsDisabled_IAP) Hide();
}

void HideWhenAdsRemoved::Hide() {
    // Inactive at once, so that the slot never asks for its ad.
    Object().SetActive(false);
    Object().Destroy();
}

}  // namespace game
