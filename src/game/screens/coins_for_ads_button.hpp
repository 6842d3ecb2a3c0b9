#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/ui/ui.hpp"
#include "game/prelude.hpp"

namespace game {

/// The main menu's offer of coins for watching an ad. The prize grows with each one watched.
class CoinsForAdsButtonController final : public Component {
public:
    static void Describe(Schema<CoinsForAdsButtonController>& schema);

    void OnButtonPressed();

private:
    void OnFirstFrame() override;
    Routine WatchForAds();
    int Prize() const;
    void ShowPrize();
    void GrantCoins();

    Ref<UiText> CoinsAmount;
    /// The last one repeats.
    std::vector<int> adsPrizes;
    Ref<UiButton> button;
    /// Optional: the coins pouring in.
    Ref<AudioSource> coinsSound;
};

}  // namespace game
