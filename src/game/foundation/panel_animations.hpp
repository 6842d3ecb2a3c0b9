#pragma once

#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/foundation/back_manager.hpp"
#include "game/foundation/subject.hpp"

namespace game {

/// Fades, slides and scales a panel in and out. Its object has a canvas and a canvas group.
class CanvasPanelAnimation final : public Component {
public:
    static void Describe(Schema<CanvasPanelAnimation>& schema);

    /// Each takes over from where a running fade has got to.
    void FadeIn();
    void FadeOut();
    /// 0 is hidden and 1 is shown.
    void SetAnimationProgress(float progress);
    void OnPanelHided();

    bool Visible() const { return animationProgress > 0; }
    bool Interactable() const { return canvasGroup->IsInteractable(); }
    void SetInteractable(bool value) { canvasGroup->SetInteractable(value); }

    Observable::Subject<> OnPanelHide;
    Observable::Subject<> OnPanelShow;

private:
    void OnCreated() override;
    TweenHandle FadeTo(float progress, Ease ease);

    Ref<UiRect> content;
    Vec2 visibleAnchoredPosition{};
    Vec2 hidedAnchoredPosition{};
    Ease fadeInEaseType = Ease::Linear;
    Ease fadeOutEaseType = Ease::Linear;
    bool visibleOnStart = false;
    bool destroyOnHide = false;
    float animationTime = 0.35F;
    float delay = 0.1F;
    float alphaAnimationScale = 1;
    float minimalAnimationScale = 0.7F;
    float maximalAnimationScale = 1;
    bool ignoreTimeScale = false;

    float animationProgress = 0;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<CanvasGroup>> childsGroups;
};

/// A pop-up that slides in, unrolls its content and then shows its exit button.
class PopUpPanelAnimator final : public Component {
public:
    static void Describe(Schema<PopUpPanelAnimator>& schema);

    /// Notes the laid-out look and hides the pop-up. Comes before `AppearPopUp`.
    void SetStartingValues();
    void AppearPopUp();
    /// Destroys the pop-up when it has gone.
    void DisappearPopUp();

private:
    void SetShadow(float alpha) { backgroundCanvasGroup->SetAlpha(alpha); }
    void SetPanelPosition(Vec2 position) { panelTransform->SetAnchoredPosition(position); }
    void SetContentHeight(float height) { panelContentTransform->SetHeight(height); }
    void SetExitButton(float shown);

    /// Optional.
    Ref<UiRect> exitButtonTransform;
    Ref<UiRect> panelTransform;
    Ref<UiRect> panelContentTransform;
    Ref<UiRect> backgroundTransform;
    Vec2 panelStartingPos{};

    Ref<CanvasGroup> backgroundCanvasGroup;
    Ref<CanvasGroup> exitButtonCanvasGroup;
    Vec2 panelFinishingPos{};
    float panelContentStartingHeight = 0;
    float panelContentFinishingHeight = 0;
};

/// A small modal panel that pops up over a darkened screen and closes with the back key.
class SmallPanelBehavior final : public Component, public IBackAction {
public:
    enum class CloseType { Destroy, Disable };

    static void Describe(Schema<SmallPanelBehavior>& schema);

    void Open();
    void Close();
    void OnBackAction() override { Close(); }

private:
    void OnFirstFrame() override;

    void Darken(float alpha) { backgroundImage->SetAlpha(alpha); }
    void Pop(float scale) { panelTransform->Object().SetLocalScale(scale); }
    void OnClosed();

    CloseType closeType = CloseType::Destroy;
    Ref<UiImage> backgroundImage;
    Ref<UiRect> panelTransform;
};

}  // namespace game
