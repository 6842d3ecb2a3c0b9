#pragma once

#include "engine/animation/animator.hpp"
#include "game/prelude.hpp"

namespace game {

/// Now and then plays one of several idle animations, never the same one twice running. Only for show.
class EnemyAnimation final : public Component {
public:
    static void Describe(Schema<EnemyAnimation>& schema);

    int GetRandomIndex() const;

private:
    void OnFirstFrame() override { RestartTimer(); }
    void OnFrame() override;

    void RestartTimer() { timer = CosmeticRandom().Range(animationDelayMinMax.x, animationDelayMinMax.y); }

    Ref<Animator> animator;
    Vec2 animationDelayMinMax{};
    std::vector<std::string> animationTriggerNames;
    float timer = 0;
    int currentStateIndex = 0;
};

}  // namespace game
