#pragma once

#include "game/prelude.hpp"

namespace game {

/// Beside a house-ad slot of the game's screens: once the player has paid to be rid of ads, the slot is gone, from the
/// start or at the moment of the purchase.
class HideWhenAdsRemoved final : public Component {
public:
    static void Describe(Schema<HideWhenAdsRemoved>& /*schema*/) {}

private:
    void OnCreated() override;
    void Hide();
};

}  // namespace game
