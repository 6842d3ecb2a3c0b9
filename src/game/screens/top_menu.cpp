/*
 * Shows the player's currency and leads to the store and the options. Both components draw their
 * texts once on creation and then again on each PlayerCurrency change event. Opening the store
 * goes through UI_IAPPanel, while the options come from the menu's own template.
 */
#include "game/screens/top_menu.hpp"

#include "game/commerce/store/iap_panel.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/foundation/player_currency.hpp"

namespace game {

void MoneyPanelController::Describe(Schema<MoneyPanelController>& schema) {
    schema.Extends<UiElement>()
        .Field("baseWidth", &MoneyPanelController::baseWidth)
        .Field("widthPerCharacter", &MoneyPanelController::widthPerCharacter)
        .Field("moneyText", &MoneyPanelController::moneyText)
        .Field("gemsText", &MoneyPanelController::gemsText)
        .Operation("OpenIAPPanel", &MoneyPanelController::OpenIAPPanel);
}

void MoneyPanelController::OnCreated() {
    PlayerCurrency::OnMoneyValueChanged.Register(this, &MoneyPanelController::Refresh);
    PlayerCurrency::OnGemsValueChanged.Register(this, &MoneyPanelController::Refresh);
    // The events tell only of changes, so the first values have to be drawn here.
    Refresh();
}

// Serves both events and rewrites both texts whichever value changed. A panel may lack either
// text, hence the checks.
void MoneyPanelController::Refresh() {
    if (moneyText) moneyText->SetText(std::to_string(PlayerCurrency::Money()));
    if (gemsText) gemsText->SetText(std::to_string(PlayerCurrency::Gems()));
}

// Measures the text as it stands, so it has to be called after the amount is written. With the
// default sizes, "1250" gives 330 + 32 * 4 = 458, and a panel without a money text gets the bare
// 330.
void MoneyPanelController::StretchPanel() {
    const std::size_t characters = moneyText ? moneyText->Text().size() : 0;
    GetRect().SetWidth(baseWidth + widthPerCharacter * static_cast<float>(characters));
}

void MoneyPanelController::OpenIAPPanel() {
    AudioController::instance()->PlayButtonSound();
    UI_IAPPanel::CrateIAPPanel();
}

void TopMenuBehaviour::Describe(Schema<TopMenuBehaviour>& schema) {
    schema.Field("CoinButton", &TopMenuBehaviour::CoinButton)
        .Field("OptionsButton", &TopMenuBehaviour::OptionsButton)
        .Field("optionsPrefab", &TopMenuBehaviour::optionsPrefab)
        .Field("IAPPanelPrefab", &TopMenuBehaviour::IAPPanelPrefab)
        .Field("CoinsText", &TopMenuBehaviour::CoinsText);
}

void TopMenuBehaviour::OnCreated() {
    CoinButton->onClick.Subscribe(this, &TopMenuBehaviour::CoinButtonPressed);
    OptionsButton->onClick.Subscribe(this, &TopMenuBehaviour::OptionsButtonPressed);
    PlayerCurrency::OnMoneyValueChanged.Register(this, &TopMenuBehaviour::ShowCoins);
    ShowCoins();
}

void TopMenuBehaviour::ShowCoins() {
    CoinsText->SetText(std::to_string(PlayerCurrency::Money()));
}

void TopMenuBehaviour::CoinButtonPressed() {
    // An open store is closed through its own back action, just as the back key would do it, and
    // the return keeps a second one from being created. The sound below belongs to the opening
    // only.
    if (auto* open = FindInScene<UI_IAPPanel>()) return open->OnBackAction();
    AudioController::instance()->PlayButtonSound();
    UI_IAPPanel::CrateIAPPanel();
}

void TopMenuBehaviour::OptionsButtonPressed() {
    AudioController::instance()->PlayButtonSound();
    optionsPrefab.Instantiate();
}

}  // namespace game
