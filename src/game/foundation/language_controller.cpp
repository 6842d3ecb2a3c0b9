/*
 * Keeps one language's texts loaded at a time and serves them by section name. Creation picks the
 * device's language and goes through ForceLanguage, which swaps the file. The static getters go
 * through LookUp, which reaches the singleton and reads the section's "text" entry, and then swap
 * placeholders for real characters.
 */
#include "game/foundation/language_controller.hpp"

#include "engine/formats/text.hpp"

namespace game {

void LanguageController::InitializeGameLanguageData() {
    ForceLanguage(GameLanguage::GetSystemLanguageForDevice());
}

void LanguageController::ForceLanguage(SystemLanguage language) {
    // A language that the game does not speak changes nothing: the earlier language and its file
    // stay in use.
    if (!GameLanguage::IsAvailable(language)) return LogInfo("GRA NIE WSPIERA TEGO JEZYKA");

    gameLanguage = language;
    gameLanguageString = EnumName(language);
    LogInfo("Język w którym wyświetlamy teksty: {}", gameLanguageString);

    // Dropped before the read, so that a file that cannot be read leaves no texts of the previous
    // language behind. LookUp then reports an error and returns an empty string.
    languageFile.reset();
    if (const auto text = Resources::Current().ReadFile("Languages/Strings_" + gameLanguageString + ".ini")) {
        languageFile.emplace(*text);
    }
}

std::string LanguageController::LookUp(std::string_view sectionName, std::string_view variant) {
    const Ref<LanguageController> controller = instance();
    if (!controller || !controller->languageFile) {
        LogError("Error occurred while geting localized string{}", variant);
        return {};
    }
    std::string text = controller->languageFile->GetString(sectionName, "text");
    // A single space counts as missing too, but it is just logged and still returned as it is.
    if (text.empty() || text == " ") LogError("MISSING LANG: sectionName={} -> {}", sectionName, text);
    return text;
}

std::string LanguageController::GetString(std::string_view sectionName) {
    return LookUp(sectionName, "");
}

std::string LanguageController::GetStringWithNewLines(std::string_view sectionName) {
    return Replaced(LookUp(sectionName, " with new line characters"), "#", "\n");
}

std::string LanguageController::GetStringWithSpaces(std::string_view sectionName) {
    return Replaced(LookUp(sectionName, " with space characters"), "^", " ");
}

std::string LanguageController::GetStringWithNewLinesAndSpaces(std::string_view sectionName) {
    // For example, "a#b^c" becomes "a", a line break, then "b c".
    return Replaced(Replaced(LookUp(sectionName, " with new line and space characters"), "#", "\n"), "^", " ");
}

std::string LanguageController::GetRichString(std::string_view sectionName) {
    return Replaced(GetString(sectionName), "<br>", "\n");
}

}  // namespace game
