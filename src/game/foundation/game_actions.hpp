/*
 * Declares the shared events through which parts of the game notify one another without holding
 * references to each other. Each is a static member, so a sender raises it and a listener
 * subscribes to it by name, with no object to create or pass around. The argument types form the
 * contract between the two sides, and changing one affects every sender and listener of that
 * event.
 */
#pragma once

#include "game/foundation/subject.hpp"
#include "game/play/level_data.hpp"
#include "game/prelude.hpp"

namespace game {

// Forward declarations are enough because the events pass these types by reference. They keep this
// widely shared header from pulling in the headers that define them; a handler that uses the
// members must include those itself.
class BallTarget;
class EnemyController;
class LevelPrefabData;
class Ragdoll2D;
struct AchievementDefinition;
struct SkinData;
// DeathCause is passed by value, which works because a scoped enum declared this way is already
// complete, with int beneath it.
enum class DeathCause;

/// The game-wide events. An `Event` has `Subscribe` and `Raise`, a `Subject` has `Register` and `Rise`. Handlers leave
/// with their owners, so every run begins with all of them empty.
struct GameActions {
    static inline Event<> OnInput;
    static inline Observable::Subject<SceneObject& /*projectile*/> OnPlayerShoot;
    static inline Event<EnemyController&> OnSpecificEnemyDie;
    // A revival has two subjects: this one carries nothing, and the next hands over the object
    // concerned. A listener to one hears nothing from the other.
    static inline Observable::Subject<> OnEnemyRessurection;
    static inline Observable::Subject<SceneObject&> OnSpecificEnemyRessurection;
    static inline Observable::Subject<> OnHostageDie;
    static inline Observable::Subject<> OnBulletDestroyed;
    static inline Observable::Subject<bool /*aimingAllowed*/> OnInputEnableChanged;
    static inline Event<LevelPrefabData&> OnLevelLoaded;
    static inline Observable::Subject<> OnPlayNext;
    static inline Observable::Subject<> OnBackToMenu;
    static inline Observable::Subject<> OnRestartLevel;
    static inline Observable::Subject<> OnSkipLevel;
    static inline Observable::Subject<> OnThreeStarsBought;
    static inline Event<> DiscountPanelClosed;
    static inline Event<> RateAppPanelCreated;
    static inline Event<> NoAdsIAPObtained;
    static inline Event<> OnWorldBegin;
    static inline Event<BallTarget&> OnBallHitTarget;
    static inline Event<Ragdoll2D&> OnRagdollCreated;
    static inline Event<EnemyController&> OnEnemySpawned;
    static inline Event<> OnCurrentCabinetCompleted;
    static inline Event<const AchievementDefinition&> OnAchievementRewardClaimed;
    static inline Event<int /*seconds*/> OnClockUpdateTick;
    static inline Observable::Subject<DeathCause> OnEnemyDeath;
    // The bullets left and the stars are both plain ints, so the compiler does not notice if a
    // sender or handler swaps them; keep this order.
    static inline Event<const SinglePlayerGameData&, int /*bulletsLeft*/, int /*stars*/> OnLevelFinished;
    static inline Event<> OnExplosionBoxDestroyed;
    static inline Event<> OnBoxDestroyed;
    static inline Event<int /*amount*/> OnMoneySpent;
    static inline Event<int /*amount*/> OnMoneyEarned;
    static inline Event<> OnDroneDestroyed;
    static inline Event<> OnLostAmmo;
    static inline Event<> OnBallRicochet;
    static inline Event<const SkinData&> OnSkinUnlocked;
    static inline Event<> OnButtonPropPressed;
    static inline Event<> OnLeverSwitched;
    static inline Event<> OnArmoredGuyUndressed;
    static inline Event<> OnJudgeHitWithBall;
    static inline Event<> OnGoalkeeperEatBall;
    static inline Event<> OnCoachBoardHit;
    static inline Event<> OnBallHitSpikes;
    static inline Event<> OnAdWatched;
    static inline Event<GameMode> OnGameModeUnlocked;
    static inline Event<> OnGameLaunch;
    static inline Event<> OnAchievementRevelead;
    static inline Event<> OnBallReturnThroughPlayer;
    static inline Event<> OnLevelUnfinished;
    static inline Event<> OnEnemyHeadshot;
    static inline Event<> OnSkinsButtonInGameRoomPressed;
    static inline Event<> OnSkinsMenuClosed;
};

}  // namespace game
