/*
 * Declares a singleton that subscribes to game events in OnCreated and reports progress to the
 * achievements manager. The handlers share no state with each other beyond the manager reference
 * and the session's playing time.
 */
#pragma once

#include "game/foundation/game_actions.hpp"
#include "game/foundation/serializable_time_span.hpp"
#include "game/foundation/singleton.hpp"

namespace game {

class AchievementsManager;

/// The rules that turn what happens in the game into progress on achievements.
class AchievementsEventHandler final : public Singleton<AchievementsEventHandler> {
    using Ids = std::initializer_list<std::string_view>;

    void OnCreated() override;
    void OnFirstFrame() override;
    void SubscribeCounters();

    void OnEnemyDeath(DeathCause cause);
    void OnPlayerShoot(SceneObject& projectile);
    void OnSkinUnlocked(const SkinData& skin);
    void OnGameModeUnlocked(GameMode mode);
    void OnClockTick(int seconds);
    void OnLevelUnfinished();
    void OnNoAdsIAPBought();
    void OnGameLaunch();

    void OnLevelFinished(const SinglePlayerGameData& data, int bulletsLeft, int starsGained);
    void JudgeShots(const LevelData& level, int ballsUsed, int starsGained);
    void CountWorldResults(int worldId);
    void CountStreaks(int starsGained);
    void CountModeResults(GameMode mode, int starsGained);

    /// Adds to each, and saves.
    void Advance(Ids ids, int amount = 1);
    // Replaces the figure and, unlike Advance, does not save, so the caller has to save
    // afterwards.
    void Set(std::string_view id, int value);
    AchievementsManager& Manager();

    // Null until Manager() is first called, so go through that method and not through the field.
    Ref<AchievementsManager> manager;
    // Grows with each clock tick, and is not written to any save here.
    SerializableTimeSpan currentSessionTime;
};

}  // namespace game
