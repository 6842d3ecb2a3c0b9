#pragma once

#include "engine/ui/ui_rect.hpp"
#include "game/prelude.hpp"

namespace game {

/// A box that springs between a folded and an unfolded size.
class UI_FoldoutPanel final : public Component {
public:
    static void Describe(Schema<UI_FoldoutPanel>& schema);

    /// Only from fully folded.
    void UnfoldPanel();
    void FoldPanel();
    bool IsUnfolded() const { return foldProgress == 1; }
    /// 0 is folded and 1 unfolded; it may overshoot.
    void SetFold(float progress);

private:
    void OnFirstFrame() override { SetFold(0); }
    void FoldTo(float target);

    Vec2 UnfoldedPanelSize{};
    Vec2 FoldedPanelSize{};
    float animationTime = 0.3F;
    Ref<UiRect> foldRectTransform;
    float foldProgress = 0;
    TaskHandle folding;
};

/// Turns its object steadily. On a flat screen only the part of the direction along z shows.
class UI_RotatingElement final : public Component {
public:
    static void Describe(Schema<UI_RotatingElement>& schema);

private:
    void OnFrame() override;

    Vec3 rotationDirection{};
    /// Degrees per second.
    float rotationSpeed = 0;
};

}  // namespace game
