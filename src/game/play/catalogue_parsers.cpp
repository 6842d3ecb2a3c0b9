/*
 * Turns the INI catalogues of levels and worlds into lists of records. Each parser hands
 * ReadSections an asset name, a SectionFormat and a function that reads one section; ReadSections
 * walks the numbered sections from 1 and collects what that function returns. The timed mode's
 * reader builds on ReadLevel and adds its own keys. No state is kept between calls, so each call
 * parses its catalogue again.
 */
#include "game/play/catalogue_parsers.hpp"

#include "engine/formats/ini.hpp"
#include "engine/formats/text.hpp"
#include "game/prelude.hpp"

namespace game {
namespace {

/// What sets one kind of catalogue apart from the others, besides its records.
struct SectionFormat {
    std::string_view prefix;
    // Keys whose absence ends the reading. A key left out of this list may be missing, and then
    // the reader's default applies.
    std::vector<std::string_view> requiredKeys;
    LogLevel complaintLevel = LogLevel::Error;
    std::string_view complaint = " has corrupted keys, STOPPING";
};

// Numbers must run without a gap: with Level_1, Level_2 and Level_4 the list ends after two
// entries. A section that lacks a required key ends the walk too, after a log line, and the
// entries before it are kept.
template <class Entry>
std::vector<Entry> ReadSections(std::string_view assetName, const SectionFormat& format,
                                Entry (*read)(const Ini&, const std::string& section, int number)) {
    // A file that cannot be read counts as empty text, so the caller gets an empty list and no
    // complaint from here.
    const Ini ini(Resources::Current().ReadFile(fmt::format("Catalogues/{}.ini", assetName)).value_or(""));
    std::vector<Entry> entries;
    for (int number = 1;; ++number) {
        const std::string section = fmt::format("{}{}", format.prefix, number);
        if (!ini.HasSection(section)) return entries;
        if (!std::ranges::all_of(format.requiredKeys, [&](std::string_view key) { return ini.HasKey(section, key); })) {
            WriteLog(format.complaintLevel, fmt::format("Section: {}{}", section, format.complaint));
            return entries;
        }
        entries.push_back(read(ini, section, number));
    }
}

// The section number becomes the absolute id, while worldId and levelId come from keys. "Goal",
// "goal" and "1" all select Goal; any other text, or no key, means Kill.
LevelData ReadLevel(const Ini& ini, const std::string& section, int number) {
    const std::string winCondition = Lowercase(ini.GetString(section, "winCondition", "kill"));
    return {.absoluteLevelId = number,
            .worldId = ini.GetInt(section, "worldId", -1),
            .levelId = ini.GetInt(section, "levelId", -1),
            .goldBulletCount = ini.GetInt(section, "goldBullets"),
            .winCondition = winCondition == "goal" || winCondition == "1" ? WinCondition::Goal : WinCondition::Kill};
}

WorldData ReadWorld(const Ini& ini, const std::string& section, int number) {
    return {.worldId = number,
            .worldName = ini.GetString(section, "worldName"),
            .starsToUnlock = ini.GetInt(section, "starsToUnlock")};
}

LevelDataKillingSpreeMode ReadKillingSpreeLevel(const Ini& ini, const std::string& section, int number) {
    LevelDataKillingSpreeMode level{ReadLevel(ini, section, number)};
    level.levelTime = ini.GetFloat(section, "levelTime");
    level.bulletsOnStart = ini.GetInt(section, "bullets", -1);
    level.enemiesToKill = ini.GetInt(section, "enemiesToKill", -1);

    // Kept in a named string because the tokens are views into it.
    const std::string sequence = ini.GetString(section, "spawnSequence");
    // "E|EE|H" gives Enemy, DoubleEnemy, Hostage, in that order. An unknown token adds nothing and
    // is not reported.
    for (const std::string_view token : Split(sequence, '|')) {
        if (token == "E") level.spawnSequence.push_back(KillingSpreeSpawnTargetType::Enemy);
        if (token == "EE") level.spawnSequence.push_back(KillingSpreeSpawnTargetType::DoubleEnemy);
        if (token == "H") level.spawnSequence.push_back(KillingSpreeSpawnTargetType::Hostage);
    }
    return level;
}

}  // namespace

std::vector<LevelData> LevelDataParser::ParseLevelData(std::string_view assetName) {
    return ReadSections(assetName, {"Level_", {"worldId", "levelId", "goldBullets"}}, ReadLevel);
}

std::vector<WorldData> WorldDataParser::ParseWorldData(std::string_view assetName) {
    return ReadSections(assetName, {"World_", {"worldName"}, LogLevel::Error, "has corrupted keys, STOPPING"},
                        ReadWorld);
}

std::vector<LevelDataKillingSpreeMode> LevelDataParserKillingSpreeMode::ParseLevelData(std::string_view assetName) {
    // enemiesToKill is not required here: without it the level loads with -1.
    const SectionFormat format{
        "Level_", {"worldId", "levelId", "levelTime", "bullets", "spawnSequence"}, LogLevel::Info};
    return ReadSections(assetName, format, ReadKillingSpreeLevel);
}

}  // namespace game
