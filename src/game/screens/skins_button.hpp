#pragma once

#include "engine/ui/ui.hpp"
#include "game/prelude.hpp"

namespace game {

/// The game room's shortcut to the skins menu. It squishes to draw the eye, and gets out of the way at the first aim.
class SkinsButton final : public Component {
public:
    static void Describe(Schema<SkinsButton>& schema);

    void OnButtonPressed();
    void ShakeButton() { Start(Squish()); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

    /// A press on the button itself never starts an aim, and so never comes here.
    void OnInput();
    void UpdateSkinsAmount();
    Routine Squish();

    Ref<UiRect> buttonTransform;
    Template<> skinsMenuPrefab;
    Ref<UiText> SkinsCountText;
    bool hiddenInLevel = false;
};

}  // namespace game
