#pragma once

#include "game/prelude.hpp"

namespace game {

/// Placed in a level, rewards the breaking of all its boxes.
class LevelHard23AchievementController final : public Component {
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Routine CheckBoxes();
};

}  // namespace game
