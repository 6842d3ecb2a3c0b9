/*
 * Detaches a projectile's trail so that it can fade on its own, and builds a fresh one with the
 * same look at the projectile's new position.
 */
#include "game/play/ball_trail.hpp"

#include "engine/render/line_renderer.hpp"
#include "engine/scene/scene.hpp"

namespace game {

void BallTrailController::Describe(Schema<BallTrailController>& schema) {
    schema.Field("ballTrailTransform", &BallTrailController::ballTrailTransform);
}

SceneObject& BallTrailController::LeaveAliveTrail() {
    ballTrailTransform->SetParent(nullptr);
    // The added component destroys the trail after two seconds, so the returned reference serves
    // only until then.
    ballTrailTransform->Add<BallTrailDestroyer>();
    return *ballTrailTransform;
}

void BallTrailController::CreateNewTrailInstance(const SceneObject& trail) {
    ballTrailTransform =
        CreateObject("grenade_trail", {.parent = &Object(), .position = Object().Position(), .angle = 0});
    // Only the look is copied, not the points already drawn, so no line spans the jump.
    const auto& model = trail.Get<TrailRenderer>();
    auto& copy = ballTrailTransform->Add<TrailRenderer>();
    copy.sortingOrder = model.sortingOrder;
    copy.color = model.color;
    copy.width = model.width;
    copy.colors = model.colors;
    copy.sprite = model.sprite;
    copy.repeatLength = model.repeatLength;
    copy.time = model.time;
}

}  // namespace game
