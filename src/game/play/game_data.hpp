/*
 * Holds the fixed numbers and layer names that the rest of play shares. The layer functions turn a
 * name into an engine layer when they are called, so each name is written in one place.
 */
#pragma once

#include "engine/scene/layers.hpp"

namespace game {

/// The constants of play.
struct GameData {
    static constexpr std::string_view BULLET_LAYER_NAME = "Bullet";
    static constexpr std::string_view ENEMY_LAYER_NAME = "Enemy";
    static constexpr std::string_view ROCKET_LAYER_NAME = "Rocket";
    static constexpr std::string_view PLAYER_LAYER_NAME = "Player";
    static constexpr std::string_view GRENADE_LAYER_NAME = "Grenade";
    static constexpr std::string_view TRAMPOLINE_LAYER_NAME = "Trampoline";

    static engine::Layer BULLET_LAYER() { return engine::LayerNamed(BULLET_LAYER_NAME); }
    static engine::Layer ENEMY_LAYER() { return engine::LayerNamed(ENEMY_LAYER_NAME); }
    static engine::Layer ROCKET_LAYER() { return engine::LayerNamed(ROCKET_LAYER_NAME); }
    static engine::Layer PLAYER_LAYER() { return engine::LayerNamed(PLAYER_LAYER_NAME); }
    static engine::Layer GRENADE_LAYER() { return engine::LayerNamed(GRENADE_LAYER_NAME); }
    static engine::Layer TRAMPOLINE_LAYER() { return engine::LayerNamed(TRAMPOLINE_LAYER_NAME); }

    static constexpr int PLAYER_LIFES = 2;
    /// Every level has these on top of its gold balls.
    static constexpr int NORMAL_BULLETS = 3;
    // Win scoring and saved scores are both clamped to this, and a mode's total is its level count
    // times this: 20 levels give 60 stars.
    static constexpr int MAX_STARS = 3;

    // Each star is worth another 100 coins, so the four amounts should change together.
    static constexpr int ZERO_STARS_MONEY = 0;
    static constexpr int ONE_STAR_MONEY = 100;
    static constexpr int TWO_STARS_MONEY = 200;
    static constexpr int THREE_STARS_MONEY = 300;
};

}  // namespace game
