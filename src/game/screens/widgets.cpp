/*
 * Two motion helpers for UI objects: one tweens a box between two sizes, the other turns its
 * object every frame. SetFold writes foldProgress on each tween step, and the fold and unfold
 * requests read it to decide whether to act.
 */
#include "game/screens/widgets.hpp"

namespace game {

void UI_FoldoutPanel::Describe(Schema<UI_FoldoutPanel>& schema) {
    schema.Field("UnfoldedPanelSize", &UI_FoldoutPanel::UnfoldedPanelSize)
        .Field("FoldedPanelSize", &UI_FoldoutPanel::FoldedPanelSize)
        .Field("animationTime", &UI_FoldoutPanel::animationTime)
        .Field("foldRectTransform", &UI_FoldoutPanel::foldRectTransform)
        .Operation("UnfoldPanel", &UI_FoldoutPanel::UnfoldPanel)
        .Operation("FoldPanel", &UI_FoldoutPanel::FoldPanel)
        .Operation("SetFold", &UI_FoldoutPanel::SetFold);
}

void UI_FoldoutPanel::SetFold(float progress) {
    foldProgress = progress;
    foldRectTransform->SetSize(Lerp(FoldedPanelSize, UnfoldedPanelSize, progress));
}

void UI_FoldoutPanel::UnfoldPanel() {
    if (foldProgress == 0) FoldTo(1);
}

void UI_FoldoutPanel::FoldPanel() {
    if (foldProgress != 0) FoldTo(0);
}

void UI_FoldoutPanel::FoldTo(float target) {
    // The old tween must stop first, or both would write foldProgress. The new one starts from the
    // current value, so a half-open box turns back without a jump.
    folding.Stop();
    folding = Tween(foldProgress, target, {.time = animationTime, .ease = Ease::OutBack, .unscaled = true},
                    &UI_FoldoutPanel::SetFold);
}

void UI_RotatingElement::Describe(Schema<UI_RotatingElement>& schema) {
    schema.Field("rotationDirection", &UI_RotatingElement::rotationDirection)
        .Field("rotationSpeed", &UI_RotatingElement::rotationSpeed);
}

void UI_RotatingElement::OnFrame() {
    // Also keeps a zero vector from being normalized, which would give NaN.
    if (rotationDirection.z == 0) return;
    Object().Rotate(glm::normalize(rotationDirection).z * rotationSpeed * Time::Delta());
}

}  // namespace game
