/*
 * Plays a boss's end through an animator trigger and a wired event, and can leave a ragdoll where
 * a figure stood.
 */
#include "game/enemies/bosses/boss.hpp"

namespace game {

void Boss::Describe(Schema<Boss>& schema) {
    schema.Field("animator", &Boss::animator).Field("onDefeated", &Boss::onDefeated);
}

void Boss::Animate(const std::string& trigger) const {
    if (animator) animator->SetTrigger(trigger);
}

// Keeps no record of an earlier call, so the derived boss must see to it that his end comes once.
void Boss::Defeat(std::string_view name) const {
    LogInfo("{} DEAD", name);
    GiveUp();
}

void Boss::GiveUp() const {
    Animate("Defeat");
    onDefeated.Invoke();
}

void LeaveRemains(const SceneObject& figure, const Template<Ragdoll2D>& remains) {
    constexpr Vec2 TOSS{0, 130};
    // Off the centre, so that it turns over.
    constexpr Vec2 TOSS_POINT{-0.5F, 1};
    if (!remains) return;
    Ragdoll2D& ragdoll = Ragdoll2D::InPlaceOf(figure, remains);
    ragdoll.EnableRagdoll();
    ragdoll.PlayOnDeathSound();
    // The point is in the figure's space: an upward push half a unit left of an upright figure's
    // origin turns it clockwise.
    ragdoll.AddForceAtPosition(TOSS, figure.WorldPose().Apply(TOSS_POINT), ForceMode::Impulse);
}

}  // namespace game
