/*
 * Answers star questions from the mode catalogue and the player's progress, keeping no state of
 * its own.
 */
#include "game/screens/mode_stars.hpp"

#include "game/play/game_mode_data.hpp"
#include "game/play/game_progress.hpp"

namespace game::ModeStars {

int Needed(GameMode mode) {
    // A mode costs what its first world costs. Without a world 1 it costs 0 and is open from the
    // start.
    const WorldData* firstWorld = GameModeDataManager::instance()->GetGameModeData(mode)->GetWorld(1);
    return firstWorld ? firstWorld->starsToUnlock : 0;
}

int Missing(GameMode mode) {
    // With 50 needed, 38 stars give 12 and 62 give 0.
    return std::max(Needed(mode) - GameProgress::instance()->AcquiredStarsCount(), 0);
}

bool UnlockOnce(GameMode mode) {
    GameModeProgress& progress = *GameProgress::instance()->GetProgress(mode);
    if (progress.IsUnlocked()) return false;
    progress.Unlock();
    return true;
}

std::string Tally(std::span<const GameMode> modes) {
    int collected = 0;
    int possible = 0;
    for (const GameMode mode : modes) {
        collected += GameProgress::instance()->GetProgress(mode)->GetStarsInMode();
        possible += GameModeDataManager::instance()->GetGameModeData(mode)->TotalStarsCountInMode();
    }
    // An empty list gives "0/0".
    return fmt::format("{}/{}", collected, possible);
}

}  // namespace game::ModeStars
