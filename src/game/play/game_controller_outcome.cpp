/*
 * Decides a level once, then carries the result through to stars, coins, saves and panels. Events
 * of play such as a dead enemy, a hit gate or a spent bullet lead to Decide, which lets the first
 * result through and turns later ones away. A win then lives in the shared `win` record, which is
 * filled in a fixed order: bullets on deciding, stars and coins in RecordWin, payment in PayCoins.
 * The routines wait between these steps, so OnDestroyed finishes whatever steps a closing room cut
 * off. Losses keep no record and go to ShowLosePanel.
 */
#include <algorithm>

#include "engine/scene/scene.hpp"
#include "game/commerce/ads_controller.hpp"
#include "game/commerce/analytics_controller.hpp"
#include "game/enemies/health_pack.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/player_currency.hpp"
#include "game/foundation/saturated.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/play/ball.hpp"
#include "game/play/game_controller.hpp"
#include "game/play/game_progress.hpp"
#include "game/play/gameplaye_helper.hpp"
#include "game/play/grenade.hpp"
#include "game/screens/game_end_permissions.hpp"
#include "game/screens/lose_panel.hpp"
#include "game/screens/mode_unlocked.hpp"

namespace game {
namespace {

using LoseType = EndPanelsFactory::LoseType;

constexpr float GOAL_BANNER_DELAY = 0.5F;
/// The time to watch the last body fall.
constexpr float END_PANEL_DELAY = 1.5F;
/// The time to enjoy the stars.
constexpr float INTERSTITIAL_DELAY = 2;

}  // namespace

// Setting `outcome` makes ActionsAllowed false, so a second call returns false, and a late loss
// cannot replace a win. The bullets are counted here because the stars depend on them and the
// later steps run after delays.
bool GameController::Decide(LevelOutcome result) {
    if (!ActionsAllowed() || IsSceneUnloading()) return false;
    outcome = result;
    if (result == LevelOutcome::Won) win = Win{.bulletsLeft = BulletsLeft()};
    GameActions::OnInputEnableChanged.Rise(false);
    return true;
}

// The enemy has to leave the list before the test, or the last death would still find one enemy
// standing.
void GameController::OnEnemyDie(EnemyController& enemy) {
    std::erase(spawnedEnemies, &enemy);
    TestWinByKill();
}

void GameController::TestWinByKill() {
    // A health pack in the scene also holds back the win, even with no enemy left.
    if (!spawnedEnemies.empty() || Level().winCondition != WinCondition::Kill || FindInScene<HealthPack>()) return;
    // A body on its way back to life is an enemy still to come.
    const auto ragdolls = FindAllInScene<Ragdoll2D>();
    if (std::ranges::none_of(ragdolls, &Ragdoll2D::IsComingBack)) WinGame();
}

void GameController::OnBallHitTarget(BallTarget& gate) {
    std::erase(spawnedGates, &gate);
    // A further hit after the last gate starts the routine again, but it ends at once in Decide.
    if (spawnedGates.empty() && Level().winCondition == WinCondition::Goal) Start(WinGameByGoal());
}

void GameController::WinGame() {
    if (!Decide(LevelOutcome::Won)) return;
    AnalyticsController::OnLevelFinished(true);
    Start(ShowWinPanel());
}

Routine GameController::WinGameByGoal() {
    if (!Decide(LevelOutcome::Won)) co_return;
    co_await Seconds(GOAL_BANNER_DELAY);
    awesomeGoalPanel.Instantiate();
    AnalyticsController::OnLevelFinished(true);
    co_await ShowWinPanel();
}

// PayCoins and AnnounceWin run with no wait between them. OnDestroyed takes `paid` as the sign
// that nothing is left to do, so a wait there could lose the announcement.
Routine GameController::ShowWinPanel() {
    co_await Celebrate();
    PayCoins();
    endPanelsFactory->CreateWinPanel(CurrentLevelID(), win->oldStars, win->newStars, win->coins);
    AnnounceWin();
    co_await Seconds(INTERSTITIAL_DELAY);
    if (GameEndPermissions::IsInterstitialDue()) AdsController::instance()->ShowInterstitialAd();
}

Routine GameController::LoadNextLevelSkipPanel() {
    if (!Decide(LevelOutcome::Won)) co_return;
    co_await Celebrate();
    PayCoins();
    AnnounceWin();
    AudioController::instance()->PlayButtonSound();
    GameEndPermissions::OrbelAd({this, &GameController::OnDiscountPanelClosedOnNextLevel});
}

void GameController::OnDiscountPanelClosedOnNextLevel() {
    GameActions::OnPlayNext.Rise();
}

/// All of a win that comes before its pay.
Routine GameController::Celebrate() {
    RecordWin();
    ShowOpenWays();
    co_await Seconds(END_PANEL_DELAY);
    AudioController::instance()->MuteInGameSounds(true);

    // Replaying a level for fewer stars gains nothing: 3 before and 1 now gives 0, not -2.
    const int starsGained = std::max(win->newStars - win->oldStars, 0);
    // The reference is empty when no mode was unlocked, and the loop below is then skipped;
    // otherwise it holds the routine, and so the pay, until the panel is gone.
    const Ref<Component> popUp = ModeUnlockedFactory->SpawnPanelIfGameModeUnlocked(win->initialStars, starsGained);
    while (popUp) co_await NextFrame();
}

// The old totals have to be read before StoreProgress raises them. With 2 stars from before and 5
// bullets left, oldStars is 2 and newStars is 3; a win with no bullets left still earns 1.
void GameController::RecordWin() {
    const Ref<GameProgress> progress = GameProgress::instance();
    win->recorded = true;
    win->initialStars = progress->AcquiredStarsCount();
    win->oldStars = progress->GetProgress(gameData.Mode())->GetLevelStatus(CurrentLevelID()).levelScore;
    win->newStars = std::clamp(win->bulletsLeft, 1, GameData::MAX_STARS);
    win->coins = GameplayeHelper::GetWonMoney(win->oldStars, win->newStars);
    StoreProgress(win->newStars);
    // This saves the preferences but not the stars, which reach the progress file through SaveAll
    // after the coins are added.
    UserPreferences::Save();
}

/// In memory only: `SaveAll` writes it.
void GameController::StoreProgress(int stars) const {
    GameModeProgress& progress = *GameProgress::instance()->GetProgress(gameData.Mode());
    progress.SetLevelScore(CurrentLevelID(), stars);
    progress.UnlockLevel(CurrentLevelID() + 1);
    int& completed = UserPreferences::Data().levelsCompleted;
    // The sum is made in 64 bits because adding 1 to the largest int would overflow.
    completed = Saturated(std::int64_t{completed} + 1);
}

// The progress file learns of a win only once the save holds the coins that it pays, so that whatever the disk
// refuses, a restart never shows a level won and its coins missing.
void GameController::SaveAll() const {
    if (UserPreferences::Save()) GameProgress::instance()->GetProgress(gameData.Mode())->SaveProgress();
}

void GameController::PayCoins() {
    // Marked before the money is added, so that OnDestroyed does not pay the same win again.
    win->paid = true;
    PlayerCurrency::AddMoney(win->coins);
    SaveAll();
}

void GameController::AnnounceWin() const {
    GameActions::OnLevelFinished.Raise(gameData, win->bulletsLeft, win->newStars);
}

// However early the room ends, a win is not lost with it.
void GameController::OnDestroyed() {
    if (!win || win->paid) return;
    // A room closed during the goal banner has not recorded its win yet, while one closed during
    // Celebrate has. Recording twice would count the level twice and read the new stars as the old
    // ones.
    if (!win->recorded) RecordWin();
    PayCoins();
    AnnounceWin();
}

float GameController::GetWinPanelWaitTime() const {
    constexpr int FIRST_SLOW_LEVEL = 8;
    constexpr float SHORT_WAIT = 0.1F;
    constexpr float LONG_WAIT = 2;
    return CurrentLevelID() < FIRST_SLOW_LEVEL ? SHORT_WAIT : LONG_WAIT;
}

void GameController::OnBulletDestroyed() {
    if (IsSceneUnloading()) return;
    // Running out of bullets is not yet a loss while a ball or grenade is still in flight, since
    // it may decide the level.
    if (BulletsLeft() <= 0 && *BallBehaviour::BULLETS_EXISTS + *GrenadeBehaviour::GRENADES_EXISTS <= 0) {
        OnLoseNoBullets();
    }
}

void GameController::OnLoseNoBullets() {
    // Decided before the balls are destroyed, so that a bullet event they cause cannot start a
    // second loss.
    if (!Decide(LevelOutcome::Lost)) return;
    for (BallBehaviour* ball : FindAllInScene<BallBehaviour>()) ball->DestroyBall();
    ShowLosePanel(LoseType::NoAmmo);
    GameActions::OnLostAmmo.Raise();
    GameActions::OnLevelUnfinished.Raise();
    AnalyticsController::OnAmmunitionDepleted(CurrentLevelID());
}

void GameController::OnHostageDie() {
    if (!Decide(LevelOutcome::Lost)) return;
    GameActions::OnLevelUnfinished.Raise();
    // The level is lost at once, and only the panel waits the 1.5 seconds.
    CallAfter(END_PANEL_DELAY, [this] { ShowLosePanel(LoseType::HostageDead); });
}

void GameController::ShowLosePanel(LoseType type) {
    if (UI_LosePanel* panel = endPanelsFactory->CreateLosePanel(type)) panel->Initialize(type);
    loseSound->Play();
}

void GameController::OnSkipLevel() {
    // Zero stars leaves an earlier score as it was, yet still unlocks the next level and adds to
    // the completed count.
    StoreProgress(0);
    SaveAll();
    OnNextLevel();
    AnalyticsController::OnSkipLevelGranted(Level().worldId, Level().levelId);
}

void GameController::OnThreeStarsGain() {
    StoreProgress(GameData::MAX_STARS);
    SaveAll();
    endPanelsFactory->CreateWinPanel(CurrentLevelID(), 0, GameData::MAX_STARS, GameData::THREE_STARS_MONEY);
}

}  // namespace game
