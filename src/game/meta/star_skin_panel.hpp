#pragma once

#include "game/foundation/panel_animations.hpp"

namespace game {

struct SkinData;

/// Offers a skin for watching a rewarded ad. Either answer reloads the scene.
class UI_UnlockSkinWithStarsPanel final : public Component {
public:
    static void Describe(Schema<UI_UnlockSkinWithStarsPanel>& schema);

    void Initialize(SkinData& skin);
    void WatchAd();
    void ReloadScene();
    void OnNextButtonPressed() { ReloadScene(); }
    /// The panel keeps the skin a surprise.
    void PreviewSkin(const SkinData& /*skin*/) {}

private:
    void OnCreated() override { panelAnimation = Object().Get<CanvasPanelAnimation>(); }
    void UnlockSkin();

    Ref<SceneObject> noThanksButton;
    float buttonUnlockWaitTime = 3;

    Ref<CanvasPanelAnimation> panelAnimation;
    SkinData* toUnlock = nullptr;
};

}  // namespace game
