#pragma once

#include "game/prelude.hpp"

namespace game {

/// Opens the panels that end a level.
class EndPanelsFactory final : public Component {
public:
    enum class LoseType { NoAmmo, HostageDead };

    static void Describe(Schema<EndPanelsFactory>& schema);

    /// Silences the level. Null when there is no template for that loss.
    SceneObject* CreateLosePanel(LoseType type) const;
    const Template<>& GetLosePanel(LoseType type) const;
    void CreateWinPanel(int currentAbsoluteLevel, int oldScore, int newScore, int coins) const;

private:
    Template<> losePanelNoAmmo;
    Template<> losePanelHostageDead;
    Template<> winPanelPrefab;
};

}  // namespace game
