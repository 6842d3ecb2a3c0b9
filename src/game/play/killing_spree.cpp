/*
 * Rates a played level in stars and builds a mode's data from two parsed catalogues. Balls saved
 * and enemies hit both go through StarsForShare, which counts the thresholds reached, while lives
 * have a rule of their own.
 */
#include "game/play/killing_spree.hpp"

#include "game/play/catalogue_parsers.hpp"

namespace game {
namespace {

constexpr int ONE_STAR_PERCENT = 30;
constexpr int TWO_STARS_PERCENT = 60;
constexpr int THREE_STARS_KILL_PERCENT = 95;

int StarsForShare(int part, int whole, int threeStarsPercent) {
    // Multiplying out avoids the rounding of an integer division. For 29 of 50, 2900 passes 1500
    // but not 3000, which makes one star.
    const auto reached = [&](int percent) { return part * 100 >= whole * percent; };
    return static_cast<int>(
        std::ranges::count_if(std::array{ONE_STAR_PERCENT, TWO_STARS_PERCENT, threeStarsPercent}, reached));
}

}  // namespace

KillingSpreeGameModeData::KillingSpreeGameModeData(game::GameMode mode, std::string_view levelsAsset,
                                                   std::string_view worldsAsset)
    : GameModeData(mode, LevelDataParserKillingSpreeMode::ParseLevelData(levelsAsset),
                   WorldDataParser::ParseWorldData(worldsAsset)) {}

int StarsCalculator::GetLifeStars(int lives) {
    return lives == GameData::PLAYER_LIFES ? GameData::MAX_STARS : GameData::MAX_STARS - 1;
}

int StarsCalculator::GetBulletStars(const LevelData& /*level*/, int bulletsLeft) {
    return StarsForShare(bulletsLeft, GameData::NORMAL_BULLETS, 100);
}

int StarsCalculator::CalculateStars(const LevelData& level, int bulletsLeft, int lives) {
    // The weaker rating decides, so a lost life costs the top star even with all balls saved.
    return std::min(GetBulletStars(level, bulletsLeft), GetLifeStars(lives));
}

int StarsCalculator::CalculateKillingSpreeStars(const LevelDataKillingSpreeMode& level, int killed) {
    return StarsForShare(killed, level.enemiesToKill, THREE_STARS_KILL_PERCENT);
}

int StarsCalculator::GetMinKillsForKillingSpreeWin(const LevelDataKillingSpreeMode& level) {
    // Rounded up to agree with the one-star threshold: 7 enemies give 2.1, so 3 kills are needed,
    // as 2 would leave 200 below 210.
    return static_cast<int>(std::ceil(level.enemiesToKill * ONE_STAR_PERCENT / 100.0));
}

}  // namespace game
