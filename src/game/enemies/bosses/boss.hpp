#pragma once

#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/ragdoll.hpp"

namespace game {

/// The guard of a goal level who can be put out of action. He is no counted enemy, and raises no game-wide events.
class Boss : public Component {
public:
    static void Describe(Schema<Boss>& schema);

protected:
    /// Sets a trigger of his animator, if he has one.
    void Animate(const std::string& trigger) const;
    /// Logs his end under that name, and plays it.
    void Defeat(std::string_view name) const;
    /// Plays his end.
    void GiveUp() const;

private:
    Ref<Animator> animator;
    WiredEvent<> onDefeated;
};

/// Tosses a ragdoll up in place of a figure that is about to vanish. No medic hears of it.
void LeaveRemains(const SceneObject& figure, const Template<Ragdoll2D>& remains);

}  // namespace game
