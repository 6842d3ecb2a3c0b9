#pragma once

#include "engine/ui/ui.hpp"
#include "game/foundation/back_manager.hpp"

namespace game {

/// The store: its offers slide up over a shadow.
class UI_IAPPanel final : public Component, public IBackAction {
public:
    static void Describe(Schema<UI_IAPPanel>& schema);

    /// The store that is open, or else a new one.
    static UI_IAPPanel& CrateIAPPanel();

    void OnBackAction() override;
    void AnimatePanel(bool goesIn);

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void UpdateCoins();
    void FadeShadow(float time, float delay, bool fadesIn);
    void SlideSections(float time, float delay, bool slidesIn);
    void FadingTween(float alpha);
    void SlidingTween(float y) { ScalableContent->SetAnchoredY(y); }

    Ref<CanvasGroup> ShadowPanel;
    Ref<CanvasGroup> BackButton;
    Ref<UiRect> ScalableContent;
    Ref<UiText> coinsText;

    /// In canvas units.
    float ScreenHeight = 0;
    bool closing = false;
};

}  // namespace game
