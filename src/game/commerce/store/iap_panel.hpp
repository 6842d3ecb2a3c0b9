#pragma once

#include "game/foundation/slide_in_panel.hpp"

namespace game {

/// The store: its offers slide up from below the screen.
class UI_IAPPanel final : public SlideInPanel {
public:
    UI_IAPPanel() : SlideInPanel({0, -1}) {}

    static void Describe(Schema<UI_IAPPanel>& schema);

    /// The store that is open, or else a new one.
    static UI_IAPPanel& CrateIAPPanel();

private:
    void OnCreated() override;
    void UpdateCoins();

    Ref<UiText> coinsText;
};

}  // namespace game
