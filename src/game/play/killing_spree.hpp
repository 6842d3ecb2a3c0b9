#pragma once

#include <vector>

#include "game/play/game_mode_data.hpp"

// The records and star rules of a mode that is played against the clock. No catalogue uses them.
namespace game {

enum class KillingSpreeSpawnTargetType { None, Enemy, DoubleEnemy, Hostage };

/// A timed level's entry in its catalogue.
struct LevelDataKillingSpreeMode : LevelData {
    float levelTime = 0;
    int bulletsOnStart = 0;
    int enemiesToKill = 0;
    std::vector<KillingSpreeSpawnTargetType> spawnSequence;
};

/// A catalogue whose levels are `LevelDataKillingSpreeMode`s.
class KillingSpreeGameModeData final : public GameModeData {
public:
    KillingSpreeGameModeData(game::GameMode mode, std::string_view levelsAsset, std::string_view worldsAsset);
};

/// Stars for lives kept, balls saved and enemies hit.
struct StarsCalculator {
    static int GetLifeStars(int lives);
    static int GetBulletStars(const LevelData& level, int bulletsLeft);
    static int CalculateStars(const LevelData& level, int bulletsLeft, int lives);
    static int CalculateKillingSpreeStars(const LevelDataKillingSpreeMode& level, int killed);
    static int GetMinKillsForKillingSpreeWin(const LevelDataKillingSpreeMode& level);
};

}  // namespace game
