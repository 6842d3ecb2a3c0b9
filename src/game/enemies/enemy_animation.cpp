/*
 * Counts a timer down each frame and, when it runs out, fires a randomly picked trigger on the
 * animator and draws a new delay.
 */
#include "game/enemies/enemy_animation.hpp"

namespace game {

void EnemyAnimation::Describe(Schema<EnemyAnimation>& schema) {
    schema.Field("animator", &EnemyAnimation::animator)
        .Field("animationDelayMinMax", &EnemyAnimation::animationDelayMinMax)
        .Field("animationTriggerNames", &EnemyAnimation::animationTriggerNames);
}

void EnemyAnimation::OnFrame() {
    timer -= Time::Delta();
    if (timer > 0 || animationTriggerNames.empty()) return;
    currentStateIndex = GetRandomIndex();
    animator->SetTrigger(animationTriggerNames[currentStateIndex]);
    RestartTimer();
}

int EnemyAnimation::GetRandomIndex() const {
    const int count = static_cast<int>(animationTriggerNames.size());
    if (count == 0) return 0;
    const int index = CosmeticRandom().Range(0, count);
    // A repeat moves on by one place and wraps at the end: with 3 names, drawing 2 while 2 is
    // current gives 0. A single name has no neighbour, so it stays at 0.
    return index == currentStateIndex ? (index + 1) % count : index;
}

}  // namespace game
