#include "game/commerce/store/iap_products.hpp"

#include "game/commerce/ads_controller.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/player_currency.hpp"
#include "game/foundation/user_preferences.hpp"

namespace game {

void IAPCoinsProduct::Consume() const {
    PlayerCurrency::AddMoney(coins);
}

void IAPGemsProduct::Consume() const {
    PlayerCurrency::AddGems(gems);
}

void IAPNoAdsProduct::Consume() const {
    UserPreferences::Data().adsDisabled_IAP = true;
    AdsController::instance()->HideBannerPlacement();
    GameActions::NoAdsIAPObtained.Raise();
}

}  // namespace game
