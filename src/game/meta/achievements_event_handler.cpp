/*
 * Listens to game events and turns them into calls on the achievements manager. Three kinds of
 * rule are used: Advance adds to a running count, Set replaces a figure with one worked out anew,
 * and UnlockAchievement grants an achievement outright. OnCreated makes the subscriptions, with
 * SubscribeCounters handling the events that need no more than a count or a sum. A finished level
 * has the most rules, which OnLevelFinished shares out among four helpers before saving. The
 * results of whole worlds and modes are read from GameProgress, with the level catalogue deciding
 * which levels count.
 */
#include "game/meta/achievements_event_handler.hpp"

#include "game/enemies/death_cause.hpp"
#include "game/meta/achievements_manager.hpp"
#include "game/meta/skins_manager.hpp"
#include "game/play/game_mode_data.hpp"
#include "game/play/game_progress.hpp"
#include "game/play/grenade.hpp"

namespace game {
namespace {

using namespace GPGSIds;

/// Time for the sign-in to answer and the records to load.
constexpr float LAUNCH_RULES_DELAY = 2;

constexpr int SHARPSHOOTER_LEVEL = 5;
constexpr int SNIPER_LEVEL = 33;
constexpr int TRAINING_WORLD = 1;
constexpr int JOURNEY_WORLD = 2;
constexpr int JOURNEY_STARS = 2;
constexpr int PULLED_IN_MINUTES = 10;
constexpr int ADDICTED_MINUTES = 30;

// Counts the levels of one world whose stored score reaches leastStars: scores of 3, 1 and 2 give
// 2 for a least score of 2, and 3 for a least score of 1.
int CountStandardLevels(int worldId, int leastStars) {
    GameModeProgress& progress = *GameProgress::instance()->GetProgress(GameMode::Standard);
    const auto levels = GameModeDataManager::instance()->GetGameModeData(GameMode::Standard)->GetWorldLevels(worldId);
    return static_cast<int>(std::ranges::count_if(levels, [&](const LevelData* level) {
        return progress.GetLevelStatus(level->absoluteLevelId).levelScore >= leastStars;
    }));
}

// Over the catalogue's levels, so a stored entry that no level has any more counts for nothing.
int StarsIn(GameMode mode) {
    GameModeProgress& progress = *GameProgress::instance()->GetProgress(mode);
    const GameModeData& catalogue = *GameModeDataManager::instance()->GetGameModeData(mode);
    int stars = 0;
    for (const WorldData& world : catalogue.GetWorlds()) {
        for (const LevelData* level : catalogue.GetWorldLevels(world.worldId)) {
            stars += progress.GetLevelStatus(level->absoluteLevelId).levelScore;
        }
    }
    return stars;
}

}  // namespace

void AchievementsEventHandler::OnCreated() {
    using Self = AchievementsEventHandler;
    GameActions::OnEnemyDeath.Register(this, &Self::OnEnemyDeath);
    GameActions::OnPlayerShoot.Register(this, &Self::OnPlayerShoot);
    GameActions::OnLevelFinished.Subscribe(this, &Self::OnLevelFinished);
    GameActions::OnLevelUnfinished.Subscribe(this, &Self::OnLevelUnfinished);
    GameActions::OnSkinUnlocked.Subscribe(this, &Self::OnSkinUnlocked);
    GameActions::OnGameModeUnlocked.Subscribe(this, &Self::OnGameModeUnlocked);
    GameActions::OnClockUpdateTick.Subscribe(this, &Self::OnClockTick);
    GameActions::NoAdsIAPObtained.Subscribe(this, &Self::OnNoAdsIAPBought);
    SubscribeCounters();
}

void AchievementsEventHandler::SubscribeCounters() {
    // Both helpers build a handler that keeps its own copy of the ids. The one from count takes
    // whatever arguments an event has and ignores them, so it fits events of different shapes, and
    // adds 1 to each id.
    const auto count = [this](auto... ids) { return [this, ids...](auto&...) { Advance({ids...}); }; };
    // Adds the event's own number instead of 1: spending 50 coins adds 50 to both shopping
    // achievements.
    const auto sum = [this](auto... ids) { return [this, ids...](int coins) { Advance({ids...}, coins); }; };

    GameActions::OnMoneySpent.Subscribe(this, sum(achievement_big_shopping, achievement_profligate));
    GameActions::OnMoneyEarned.Subscribe(this, sum(achievement_well_paid, achievement_billionaire));
    GameActions::OnExplosionBoxDestroyed.Subscribe(
        this, count(achievement_days_of_fire, achievement_destructive_hobby, achievement_pyromaniac_expert));
    GameActions::OnBoxDestroyed.Subscribe(
        this, count(achievement_pinocchio, achievement_wood_on_the_pitch, achievement_carpenters_son));
    GameActions::OnDroneDestroyed.Subscribe(this, count(achievement_dronehunter));
    GameActions::OnLostAmmo.Subscribe(this, count(achievement_empty_ball_machine));
    GameActions::OnBallRicochet.Subscribe(this, count(achievement_ricochet));
    GameActions::OnSkipLevel.Register(this, count(achievement_skip_replay));
    GameActions::OnButtonPropPressed.Subscribe(this, count(achievement_target_practice));
    GameActions::OnLeverSwitched.Subscribe(this, count(achievement_strongman));
    GameActions::OnArmoredGuyUndressed.Subscribe(this, count(achievement_you_cant_hide_from_me));
    GameActions::OnJudgeHitWithBall.Subscribe(this, count(achievement_tactical_foul));
    GameActions::OnGoalkeeperEatBall.Subscribe(this, count(achievement_always_hungry));
    GameActions::OnCoachBoardHit.Subscribe(this, count(achievement_bad_tactics));
    GameActions::OnBallHitTarget.Subscribe(
        this, count(achievement_hattrick, achievement_scorer_of_the_week, achievement_top_scorer));
    GameActions::OnBallHitSpikes.Subscribe(this, count(achievement_bowels_kick));
    GameActions::OnAdWatched.Subscribe(this, count(achievement_movie_enthusiast));
    GameActions::OnAchievementRevelead.Subscribe(this, count(achievement_ranking_up, achievement_the_great_master));
    GameActions::OnBallReturnThroughPlayer.Subscribe(
        this, count(achievement_selfshots, achievement_ballerang, achievement_masochist));
    GameActions::OnEnemyHeadshot.Subscribe(this, count(achievement_between_eyes, achievement_headhunter));
}

void AchievementsEventHandler::OnFirstFrame() {
    CallAfter(LAUNCH_RULES_DELAY, [this] {
        // Run at launch as well as on the event, so that a purchase already noted in the
        // preferences also unlocks the achievement.
        OnNoAdsIAPBought();
        OnGameLaunch();
    });
}

void AchievementsEventHandler::OnGameLaunch() {
    Advance({achievement_clickbot, achievement_faithful_fan});
}

void AchievementsEventHandler::OnNoAdsIAPBought() {
    // The stored flag decides, not the event, because the launch rule calls this for players who
    // have bought nothing too.
    if (UserPreferences::Data().adsDisabled_IAP) Manager().UnlockAchievement(achievement_movie_enthusiast);
}

void AchievementsEventHandler::OnEnemyDeath(DeathCause cause) {
    Advance({achievement_a_good_start, achievement_u19_team_member, achievement_natural_talent,
             achievement_perfect_killer});
    // The first group counts every death, and the rest only those not caused by a bullet. An
    // explosion thus advances the first four, the next three and achievement_burn_them_all; a
    // bullet advances the first four alone.
    if (cause == DeathCause::Bullet) return;
    Advance({achievement_terrain_destroyer, achievement_might_hurt_someone_with_that, achievement_sower_of_death});
    if (cause == DeathCause::OtherEnemy) Advance({achievement_master_of_sabotage, achievement_hard_foul});
    if (cause == DeathCause::OutOfCamera) Advance({achievement_air_ace});
    if (cause == DeathCause::Explosion) Advance({achievement_burn_them_all});
}

void AchievementsEventHandler::OnPlayerShoot(SceneObject& projectile) {
    // The projectile is told apart by its component, so shots without a GrenadeBehaviour count for
    // nothing here.
    if (projectile.Find<GrenadeBehaviour>()) Advance({achievement_throwin, achievement_throwin_fanatic});
}

void AchievementsEventHandler::OnSkinUnlocked(const SkinData& skin) {
    Advance({achievement_trendsetter, achievement_the_collector});
    if (skin.type == SkinPartType::Ball) Advance({achievement_storeroom_key});
    if (skin.type == SkinPartType::Accessories && SkinsManager::instance()->IsGlassesAchievementCompleted()) {
        Manager().UnlockAchievement(achievement_deal_with_it);
    }
    // Advance has already saved its own changes; this save is for the direct unlock above.
    Manager().SaveProgress(false);
}

void AchievementsEventHandler::OnGameModeUnlocked(GameMode mode) {
    if (mode == GameMode::Grenades) Manager().UnlockAchievement(achievement_firestarter);
    if (mode == GameMode::Puzzle) Manager().UnlockAchievement(achievement_welcome_to_the_puzzles);
    if (mode == GameMode::Hard) Manager().UnlockAchievement(achievement_die_hard);
    Manager().SaveProgress(false);
}

void AchievementsEventHandler::OnClockTick(int seconds) {
    // The session's time is the sum of the ticks, so the thresholds below depend on the seconds
    // each tick reports.
    const SerializableTimeSpan& played = currentSessionTime.AddSeconds(seconds);
    // The equality holds for as long as the minutes read 10, so the same unlock can be asked for
    // on several ticks.
    if (played.Minutes() == PULLED_IN_MINUTES) Manager().UnlockAchievement(achievement_pulled_into_the_game);
    if (played.Minutes() == ADDICTED_MINUTES) Manager().UnlockAchievement(achievement_addicted_to_football);
    if (played.Hours() == 1) Manager().UnlockAchievement(achievement_cpu_overheat);
    Manager().SaveProgress(false);
}

void AchievementsEventHandler::OnLevelUnfinished() {
    // Adds 1 for a level left unfinished, and OnLevelFinished sets the figure back to 0, so it
    // counts unfinished levels in a row.
    Manager().ProgressAchievement(achievement_something_went_wrong, 1);
}

void AchievementsEventHandler::OnLevelFinished(const SinglePlayerGameData& data, int bulletsLeft, int starsGained) {
    const LevelData& level = *data.LevelData();
    // The balls used are what the level gives less what is left: 5 given and 2 left make 3.
    JudgeShots(level, level.AllBullets() - bulletsLeft, starsGained);
    CountWorldResults(level.worldId);
    CountStreaks(starsGained);
    CountModeResults(data.Mode(), starsGained);
    Set(achievement_something_went_wrong, 0);
    // Set does not save, so this one call, after all the helpers, stores the figures they have
    // set.
    Manager().SaveProgress(false);
}

void AchievementsEventHandler::JudgeShots(const LevelData& level, int ballsUsed, int starsGained) {
    // Strictly fewer: with a gold count of 3, finishing with 2 balls counts and with 3 does not.
    if (ballsUsed < level.goldBulletCount) Advance({achievement_better_than_creators});
    if (starsGained == GameData::MAX_STARS && level.winCondition == WinCondition::Goal) {
        Advance({achievement_good_attacker, achievement_crowds_lover, achievement_perfect_efficiency});
    }
    // The rules below are for levels finished with a single ball; rules for other finishes belong
    // above this line.
    if (ballsUsed != 1) return;
    const bool isSniperLevel = level.absoluteLevelId == SNIPER_LEVEL;
    // The sniper level earns both achievements, so level 33 gives sharpshooter and sniper, and
    // level 5 only sharpshooter.
    if (isSniperLevel || level.absoluteLevelId == SHARPSHOOTER_LEVEL) {
        Manager().UnlockAchievement(achievement_sharpshooter);
    }
    if (isSniperLevel) Manager().UnlockAchievement(achievement_sniper);
}

void AchievementsEventHandler::CountWorldResults(int worldId) {
    // These figures are counted afresh and set, not added, so playing a level again does not count
    // it twice. The first two look at fixed worlds whichever level was finished, the third at the
    // world just played.
    Set(achievement_training_finished, CountStandardLevels(TRAINING_WORLD, 1));
    Set(achievement_journey, CountStandardLevels(JOURNEY_WORLD, JOURNEY_STARS));
    Set(achievement_perfect_polished, CountStandardLevels(worldId, GameData::MAX_STARS));
}

void AchievementsEventHandler::CountStreaks(int starsGained) {
    // Both streaks go up by 1 on a finish with full stars and back to 0 on any other. Full, full,
    // less, full gives 1, 2, 0, 1.
    for (const std::string_view streak : {achievement_keep_your_nose_clean, achievement_unstoppable}) {
        if (starsGained == GameData::MAX_STARS) {
            Advance({streak});
        } else {
            Set(streak, 0);
        }
    }
}

void AchievementsEventHandler::CountModeResults(GameMode mode, int starsGained) {
    // This one counts finishes, so a repeated level adds again, while the modes below set the
    // total of stored stars, where each level counts once.
    if (mode == GameMode::Standard && starsGained == GameData::MAX_STARS) Advance({achievement_vorlak});
    if (mode == GameMode::Puzzle) Set(achievement_puzzle_master, StarsIn(mode));
    if (mode == GameMode::Hard) Set(achievement_tough_nut, StarsIn(mode));
    if (mode == GameMode::Grenades) Set(achievement_throwin_master, StarsIn(mode));
}

void AchievementsEventHandler::Advance(Ids ids, int amount) {
    for (const std::string_view id : ids) Manager().ProgressAchievement(id, static_cast<float>(amount));
    // One save after the loop covers all the ids of the call.
    Manager().SaveProgress(false);
}

void AchievementsEventHandler::Set(std::string_view id, int value) {
    Manager().SetAchievementProgress(id, static_cast<float>(value));
}

// The manager creates this handler, so it cannot be taken any sooner than it is needed.
AchievementsManager& AchievementsEventHandler::Manager() {
    if (!manager) manager = AchievementsManager::instance();
    return *manager;
}

}  // namespace game
