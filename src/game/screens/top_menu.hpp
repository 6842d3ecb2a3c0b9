#pragma once

#include "engine/ui/ui.hpp"
#include "game/prelude.hpp"

namespace game {

/// Shows the wallet.
class MoneyPanelController final : public UiElement {
public:
    static void Describe(Schema<MoneyPanelController>& schema);

    /// Makes the panel as wide as its coins need.
    void StretchPanel();
    void OpenIAPPanel();

private:
    void OnCreated() override;
    void Refresh();

    float baseWidth = 330;
    float widthPerCharacter = 32;
    /// Both optional.
    Ref<UiText> moneyText;
    Ref<UiText> gemsText;
};

/// The bar at the top of a menu: the coins, which lead to the store, and the options.
class TopMenuBehaviour final : public Component {
public:
    static void Describe(Schema<TopMenuBehaviour>& schema);

    /// Opens the store, or closes it when it is open.
    void CoinButtonPressed();
    void OptionsButtonPressed();

private:
    void OnCreated() override;
    void ShowCoins();

    Ref<UiButton> CoinButton;
    Ref<UiButton> OptionsButton;
    Template<> optionsPrefab;
    /// Named here so that it loads with the menu; which of its two forms opens depends on the notch.
    Template<> IAPPanelPrefab;
    Ref<UiText> CoinsText;
};

}  // namespace game
