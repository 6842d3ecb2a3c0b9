/*
 * Checks the level and tutorial catalogues, both the game's own and small ones written by the
 * tests. `Level` and `OfKinds` compose INI text, and `Parse` places it under a resource name and
 * reads it back as a `GameModeData`. The remaining tests cover star counting for timed levels and
 * the progress that survives a new start.
 */
#include <regex>
#include <set>

#include "game/play/catalogue_parsers.hpp"
#include "game/play/game_controller.hpp"
#include "game/play/game_progress.hpp"
#include "game/play/gameplaye_helper.hpp"
#include "game/play/level_setup.hpp"
#include "support/empty_menu_test.hpp"

namespace game {
namespace {

class Catalogue : public test::EmptyMenuTest {
protected:
    Catalogue() { StartEmpty(); }

    // The text has to be provided before the `GameModeData` is built from it. Each call replaces
    // the previous Trial catalogue, so a test can parse several in turn.
    static GameModeData Parse(std::string levels) {
        Resources::Current().Provide("Catalogues/Trial.ini", std::move(levels));
        return {GameMode::Standard, "Trial", "Missing"};
    }

    // `Level(2, "goldBullets=1")` gives section `[Level_2]` with worldId 1, levelId 2 and then the
    // given key; every level made here is in world 1.
    static std::string Level(int number, std::string_view keys) {
        return fmt::format("[Level_{0}]\nworldId=1\nlevelId={0}\n{1}\n", number, keys);
    }

    /// One level for each letter: K is won by kills and G by goals.
    static GameModeData OfKinds(std::string_view kinds) {
        std::string levels;
        int number = 0;
        for (const char kind : kinds) {
            // Numbers run from 1 without gaps, because reading stops at a missing one: "KKG" gives
            // levels 1 and 2 won by kills and level 3 by goals.
            levels += Level(++number, kind == 'G' ? "goldBullets=1\nwinCondition=GOAL" : "goldBullets=1");
        }
        return Parse(levels);
    }
};

TEST_F(Catalogue, NoLevelHasTwoTutorials) {
    // The game shows the first entry for a level; a second one, left behind when levels move, would be a stale one.
    std::set<std::tuple<GameMode, int, int>> levels;
    for (const TutorialData& tutorial : *LoadAsset<std::vector<TutorialData>>("Catalogues/Tutorials")) {
        // `emplace` reports false in `second` when the same mode, world and level is already in
        // the set.
        EXPECT_TRUE(levels.emplace(tutorial.gameMode, tutorial.worldId, tutorial.levelId).second)
            << static_cast<int>(tutorial.gameMode) << " " << tutorial.worldId << "-" << tutorial.levelId << ": "
            << tutorial.tutorialObject.Path();
    }
}

TEST_F(Catalogue, ATutorialOfAPieceOpensTheFirstLevelOfItsModeWithIt) {
    constexpr int LEVELS_PER_WORLD = 12;
    const Resources& files = Resources::Current();
    for (const TutorialData& tutorial : *LoadAsset<std::vector<TutorialData>>("Catalogues/Tutorials")) {
        // Takes the name after the last slash. For a path without one, `rfind` gives npos, which
        // plus 1 wraps to 0 and keeps the whole path.
        const std::string piece = tutorial.tutorialObject.Path().substr(tutorial.tutorialObject.Path().rfind('/') + 1);
        const bool isPiece = std::ranges::any_of(std::array{"Props/", "Enemies/", "Bosses/"}, [&](const char* kind) {
            return files.Exists(fmt::format("Prefabs/{}{}.yaml", kind, piece));
        });
        // A tutorial whose name matches no prefab in the three folders has no first level to look
        // for.
        if (!isPiece) continue;
        // The word boundary at the end keeps a piece from matching a longer name that begins with
        // its own, as Wall would in Wallpaper.
        const std::regex use(fmt::format(R"(Prefabs/(Props/|Enemies/|Bosses/)?{}\b)", piece));
        int first = 0;
        for (int level = 1; first == 0; ++level) {
            const auto text =
                files.ReadFile(LevelsFactory::LevelsBuilder::GetLevelPath(tutorial.gameMode, level) + ".yaml");
            // The first missing level file ends the search. `first` then stays 0, so a tutorial
            // for a piece that no level uses fails the comparison below.
            if (!text) break;
            if (std::regex_search(*text, use)) first = level;
        }
        // Turns world and level into a running number: world 2, level 3 is (2 - 1) * 12 + 3 = 15.
        EXPECT_EQ((tutorial.worldId - 1) * LEVELS_PER_WORLD + tutorial.levelId, first)
            << tutorial.tutorialObject.Path() << " in mode " << static_cast<int>(tutorial.gameMode);
    }
}

TEST_F(Catalogue, ReadingEndsAtAGapOrACorruptedSection) {
    const GameModeData gap = Parse(Level(1, "goldBullets=3\nwinCondition=1") +
                                   Level(2, "goldBullets=x\nwinCondition=boss") + Level(4, "goldBullets=1"));
    // Level 4 is dropped because 3 is missing. The total includes three ordinary balls, so 3 gold
    // ones give 6(3), and the unreadable "x" counts as none, giving 3(0). An unknown win condition
    // likewise falls back to kills.
    EXPECT_EQ(gap.GetLevelsDetailsString(), "Lvl:111 Bullets:6(3)\nLvl:212 Bullets:3(0)\n");
    EXPECT_EQ(gap.GetLevel(1)->winCondition, WinCondition::Goal);
    EXPECT_EQ(gap.GetLevel(2)->winCondition, WinCondition::Kill);
    EXPECT_FALSE(gap.IsLastWorldLevel(1));
    EXPECT_TRUE(gap.IsLastWorldLevel(2));
    EXPECT_EQ(gap.GetLastWorld(), nullptr);

    // Level 2 lacks its ball count, which ends the reading there: level 1 is kept, and level 3 is
    // lost although it is sound.
    EXPECT_EQ(Parse(Level(1, "goldBullets=1") + Level(2, "") + Level(3, "goldBullets=1")).OverallLevels(), 1);
    EXPECT_TRUE(log.TakeError("Section: Level_2 has corrupted keys, STOPPING"));
}

TEST_F(Catalogue, ARunEndsWithItsGoalLevel) {
    // The expected pair is the zero-based place in the run and the run's length. In KKGKKG level 3
    // closes the first run as {2, 3} and level 4 opens the next as {0, 3}. KKK has no goal level
    // to end it and gives a length of 4.
    const std::vector<std::tuple<std::string, int, LevelSequenceNumbers>> cases{
        {"KKGKKG", 2, {1, 3}}, {"KKGKKG", 3, {2, 3}}, {"KKGKKG", 4, {0, 3}}, {"KKK", 1, {0, 4}}, {"GK", 1, {0, 1}}};
    for (const auto& [kinds, level, expected] : cases) {
        EXPECT_EQ(OfKinds(kinds).GetLevelSequenceNumbers(level), expected) << kinds << level;
    }
}

TEST_F(Catalogue, TimedLevelsHaveTheirOwnKeysAndStars) {
    using enum KillingSpreeSpawnTargetType;
    Resources::Current().Provide("Catalogues/Trial.ini",
                                 Level(1, "levelTime=7.5\nbullets=4\nenemiesToKill=20\nspawnSequence=E|?|EE|H"));
    const auto level = LevelDataParserKillingSpreeMode::ParseLevelData("Trial").at(0);
    // The unknown "?" is left out without ending the sequence, so four entries give three targets.
    EXPECT_THAT(level.spawnSequence, testing::ElementsAre(Enemy, DoubleEnemy, Hostage));
    EXPECT_EQ(StarsCalculator::GetMinKillsForKillingSpreeWin(level), 6);
    // Checks both sides of two limits for 20 enemies: 5 kills earn nothing and 6 the first star,
    // 18 still give two stars and 19 give three.
    for (const auto& [killed, stars] : std::map<int, int>{{5, 0}, {6, 1}, {12, 2}, {18, 2}, {19, 3}}) {
        EXPECT_EQ(StarsCalculator::CalculateKillingSpreeStars(level, killed), stars) << killed;
    }
}

TEST_F(Catalogue, ProgressKeepsTheBestScoreAndOpensTheNextLevelForGood) {
    GameProgress::instance()->SetProgress(GameMode::Standard, 1, 3);
    // The poorer second result must not replace the three stars. A result of 0 on level 2 adds no
    // star but still opens level 3.
    GameProgress::instance()->SetProgress(GameMode::Standard, 1, 2);
    GameProgress::instance()->SetProgress(GameMode::Standard, 2, 0);
    GameProgress::instance()->GetProgress(GameMode::Hard)->Unlock();
    GameProgress::instance()->SetProgress(GameMode::Hard, 1, 2);
    // Starts again, so that what follows is read from the saved progress.
    StartEmpty();

    GameProgress& progress = *GameProgress::instance();
    // 3 for Standard 1, 0 for Standard 2 and 2 for Hard 1.
    EXPECT_EQ(progress.AcquiredStarsCount(), 5);
    EXPECT_TRUE(progress.GetProgress(GameMode::Standard)->GetLevelStatus(9).isLocked);
    EXPECT_EQ(progress.GetProgress(GameMode::Standard)->LastUnlockedLevel()->absoluteLevelId, 3);
    EXPECT_TRUE(progress.GetProgress(GameMode::Hard)->IsUnlocked());
    EXPECT_FALSE(progress.GetProgress(GameMode::Puzzle)->IsUnlocked());
    // Only stars beyond the earlier best are paid, 100 each: from 1 to 3 gives 200, and falling
    // from 3 to 2 gives 0 and not a negative sum.
    EXPECT_EQ(GameplayeHelper::GetWonMoney(1, 3), 200);
    EXPECT_EQ(GameplayeHelper::GetWonMoney(3, 2), 0);
}

}  // namespace
}  // namespace game
