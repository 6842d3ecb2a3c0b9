#pragma once

#include <string_view>
#include <vector>

#include "game/play/killing_spree.hpp"

// Each reads the INI asset "Catalogues/<name>", up to the first section that is missing or lacks a required key.
namespace game {

/// Reads the sections Level_1, Level_2 and so on.
struct LevelDataParser {
    static std::vector<LevelData> ParseLevelData(std::string_view assetName);
};

/// Reads the sections World_1, World_2 and so on.
struct WorldDataParser {
    static std::vector<WorldData> ParseWorldData(std::string_view assetName);
};

/// Reads the level sections of a timed mode.
struct LevelDataParserKillingSpreeMode {
    static std::vector<LevelDataKillingSpreeMode> ParseLevelData(std::string_view assetName);
};

}  // namespace game
