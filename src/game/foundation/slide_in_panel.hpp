#pragma once

#include "engine/ui/ui.hpp"
#include "game/foundation/back_manager.hpp"

namespace game {

/// A full screen whose shadow fades in before its content slides in from an edge. The back key plays that backwards
/// and removes it.
class SlideInPanel : public Component, public IBackAction {
public:
    static void Describe(Schema<SlideInPanel>& schema);

    void OnBackAction() override;
    void AnimatePanel(bool goesIn);

protected:
    /// `side` points at the edge that the content comes from.
    explicit SlideInPanel(Vec2 side) : side(side) {}

    void OnFirstFrame() override;
    /// Called once, as it starts to go.
    virtual void OnClosing() {}

private:
    void FadeShadow(float time, float delay, bool fadesIn);
    void SlideSections(float time, float delay, bool slidesIn);
    void FadingTween(float alpha);
    void SlidingTween(Vec2 position) { ScalableContent->SetAnchoredPosition(position); }
    Vec2 HiddenPosition() const { return side * Object().Get<CanvasScaler>().ScreenSize(); }

    Ref<CanvasGroup> ShadowPanel;
    Ref<CanvasGroup> BackButton;
    Ref<UiRect> ScalableContent;

    Vec2 side;
    bool closing = false;
};

}  // namespace game
