#pragma once

#include "game/prelude.hpp"

namespace game {

class UI_LosePanel;
class UI_WinPanel;

/// Opens the panels that end a level.
class EndPanelsFactory final : public Component {
public:
    enum class LoseType { NoAmmo, HostageDead };

    static void Describe(Schema<EndPanelsFactory>& schema);

    /// Silences the level. Null when there is no template for that loss. The caller initializes it.
    UI_LosePanel* CreateLosePanel(LoseType type) const;
    const Template<UI_LosePanel>& GetLosePanel(LoseType type) const;
    void CreateWinPanel(int currentAbsoluteLevel, int oldScore, int newScore, int coins) const;

private:
    Template<UI_LosePanel> losePanelNoAmmo;
    Template<UI_LosePanel> losePanelHostageDead;
    Template<UI_WinPanel> winPanelPrefab;
};

}  // namespace game
