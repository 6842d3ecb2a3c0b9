#include "game/play/install.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/runtime.hpp"
#include "game/play/ball.hpp"
#include "game/play/ball_sprite_adjuster.hpp"
#include "game/play/ball_trail.hpp"
#include "game/play/game_mode_data.hpp"
#include "game/play/game_progress.hpp"
#include "game/play/grenade.hpp"
#include "game/props/bullet_path_changer.hpp"

namespace game {

void InstallPlay(Runtime& runtime) {
    ComponentRegistry& registry = runtime.Registry();
    registry.Add<GameModeDataManager, GameProgress>();
    registry.Add<BallBehaviour, BallSpriteAdjuster, BallTrailController, BallTrailDestroyer, BulletPath, HitEmmiter,
                 BulletPathChanger, GrenadeBehaviour, GrenadeCountdown>();
}

}  // namespace game
