/*
 * Keeps integers in one section of an INI file, which is read once by the constructor and written
 * out in full by each SetInt.
 */
#include "engine/formats/preferences.hpp"

#include "engine/formats/files.hpp"

namespace engine {

constexpr std::string_view SECTION = "preferences";

// The entries are read through the member file, so it must stay declared before them.
Preferences::Preferences(const std::filesystem::path& dataFolder)
    : file(dataFolder / "preferences.ini"), entries(ReadWholeFile(file).value_or("")) {}

bool Preferences::HasKey(std::string_view key) const {
    return entries.HasKey(SECTION, key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return entries.GetInt(SECTION, key, fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    entries.Set(SECTION, key, std::to_string(value));
    ReplaceFile(file, entries.Text());
}

}  // namespace engine
