/*
 * Registers the component types of play with the runtime's registry, in one call and in groups
 * that follow the parts of play. InstallPlay keeps no state and creates no component itself. The
 * types appear just as template arguments, so a new one needs its header above as well as its
 * place in a group.
 */
#include "game/play/install.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/runtime.hpp"
#include "game/play/ball.hpp"
#include "game/play/ball_sprite_adjuster.hpp"
#include "game/play/ball_trail.hpp"
#include "game/play/bonus/bonus_game_controller.hpp"
#include "game/play/character_controller.hpp"
#include "game/play/character_shooting_arc.hpp"
#include "game/play/character_shooting_line.hpp"
#include "game/play/game_controller.hpp"
#include "game/play/game_mode_data.hpp"
#include "game/play/game_progress.hpp"
#include "game/play/goal_net.hpp"
#include "game/play/grenade.hpp"
#include "game/play/hud/killing_spree_ui.hpp"
#include "game/play/hud/level_info_panel.hpp"
#include "game/play/input_aimer.hpp"
#include "game/play/input_controller.hpp"
#include "game/play/level_scripting.hpp"
#include "game/play/level_setup.hpp"
#include "game/play/level_view.hpp"
#include "game/play/terrain.hpp"
#include "game/play/tutorial_controller.hpp"
#include "game/play/tutorial_grey_out.hpp"
#include "game/play/tutorial_hand.hpp"
#include "game/play/world_begin.hpp"
#include "game/props/bullet_path_changer.hpp"

namespace game {

void InstallPlay(Runtime& runtime) {
    ComponentRegistry& registry = runtime.Registry();
    registry.Add<GameModeDataManager, GameProgress>();
    registry.Add<BallBehaviour, BallSpriteAdjuster, BallTrailController, BallTrailDestroyer, BulletPath, HitEmmiter,
                 BulletPathChanger, GrenadeBehaviour, GrenadeCountdown>();
    // InputController raises the aim events for the components beside it, while InputAimer is
    // driven by wired events. Of the shot effects, RocketFiredEffectController hears of a shot
    // through GameActions, but GunFireParticles has to be told to play.
    registry.Add<InputController, InputAimer, CharacterController, CharacterAnimations, CharacterLifes,
                 CharacterShootingLine, CharacterShootingArc, ThrowTrajectory, GunFireParticles,
                 RocketFiredEffectController, SelfshotAchievementController>();
    // CameraSize, CameraData and ThrowForceVariables have a Describe like these types, but are
    // plain structs and no components, so they are not added.
    registry.Add<GameController, TestingGameController, EndPanelsFactory, LevelPrefabData, LevelBackgroundManager,
                 CameraShake, BulletTrigger, EventCaller, TerrainBlock, TerrainPolygon, BallTarget, EffectsSpawner>();
    registry.Add<GameRoomUIController, GameRoomBannerAds, LevelInfoPanel, UI_Bullet, UI_BulletsList, UI_LevelStatus,
                 UI_LevelStatusList>();
    registry.Add<BonusGameController, CoinsContainer, CoinsCounter, CoinTrail, CollectibleCoinBehaviour, RoomButtons>();
    // TutorialHand lives in a namespace of its own, hence the qualified name.
    registry.Add<TutorialController, HostagesTutorialController, TutorialGreyOut, TutorialGreyButton,
                 Tutorial::TutorialHand, UI_WorldBegin, WorldBeginAnimation>();
    // StarsCalculator, which holds the star rules of this mode, has static functions alone and
    // needs no entry.
    registry.Add<KillingSpreeGameRoomUIController, UI_CharacterLifes, UI_EnemiesKilledCount, UI_Heart, UI_Timer>();
}

}  // namespace game
