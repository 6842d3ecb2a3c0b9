#include "game/commerce/store/iap_panel.hpp"

#include "game/foundation/notch_adjustments.hpp"
#include "game/foundation/player_currency.hpp"

namespace game {

void UI_IAPPanel::Describe(Schema<UI_IAPPanel>& schema) {
    schema.Extends<SlideInPanel>().Field("coinsText", &UI_IAPPanel::coinsText);
}

UI_IAPPanel& UI_IAPPanel::CrateIAPPanel() {
    if (auto* open = FindInScene<UI_IAPPanel>()) return *open;
    return Instantiate(NotchFinder::IsNotch() ? "Prefabs/UI/UI_IAPPanelNotchAdjusted" : "Prefabs/UI/UI_IAPPanel")
        .Get<UI_IAPPanel>();
}

void UI_IAPPanel::OnCreated() {
    PlayerCurrency::OnMoneyValueChanged.Register(this, &UI_IAPPanel::UpdateCoins);
    UpdateCoins();
}

void UI_IAPPanel::UpdateCoins() {
    coinsText->SetText(std::to_string(PlayerCurrency::Money()));
}

}  // namespace game
