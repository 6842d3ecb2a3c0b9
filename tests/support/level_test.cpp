/*
 * Writes a small catalogue and its level templates into a freshly launched game, then opens the
 * first level through the driver.
 */
#include "support/level_test.hpp"

#include "game/play/game_progress.hpp"
#include "game/play/level_setup.hpp"

namespace test {

void LevelTest::Play(const std::vector<std::string>& lines, std::string_view entry, game::GameMode mode) {
    constexpr int LEVELS = 3;
    // Tutorials go by the number within the world, and none has this one.
    constexpr int LEVEL_IN_WORLD = 99;

    std::string level = "from: Prefabs/Level\nchildren:\n  - {from: Prefabs/Props/Ground}\n";
    for (const std::string& line : lines) level += fmt::format("  - {}\n", line);

    // Has to come before anything is provided, because resources belong to the running engine and
    // a launch replaces it.
    Launch();
    std::string catalogue;
    for (int id = 1; id <= LEVELS; ++id) {
        // The section and the path use the id from 1 to 3, while levelId is the same for all
        // three.
        catalogue += fmt::format("[Level_{0}]\nworldId=1\nlevelId={1}\n{2}\n", id, LEVEL_IN_WORLD, entry);
        Provide(game::LevelsFactory::LevelsBuilder::GetLevelPath(mode, id), level);
    }
    // Standard has no prefix, so its catalogue is Catalogues/LevelsData.ini.
    const std::string_view prefix = mode == game::GameMode::Standard ? "" : engine::EnumName(mode);
    engine::Resources::Current().Provide(fmt::format("Catalogues/{}LevelsData.ini", prefix), catalogue);
    driver->Level(mode, 1);
}

int LevelTest::StarsOf(int absoluteLevelId, game::GameMode mode) {
    return game::GameProgress::instance()->GetProgress(mode)->GetLevelStatus(absoluteLevelId).levelScore;
}

}  // namespace test
