#pragma once

#include "engine/formats/ini.hpp"
#include "game/foundation/game_language.hpp"
#include "game/foundation/singleton.hpp"

namespace game {

/// Looks texts up by key in the file of the player's language. A missing text is logged and comes back empty.
class LanguageController final : public Singleton<LanguageController> {
public:
    static std::string GetString(std::string_view sectionName);
    /// "#" becomes a line break.
    static std::string GetStringWithNewLines(std::string_view sectionName);
    /// "^" becomes a space.
    static std::string GetStringWithSpaces(std::string_view sectionName);
    static std::string GetStringWithNewLinesAndSpaces(std::string_view sectionName);
    /// "<br>" becomes a line break, which leaves "#" free for colour tags.
    static std::string GetRichString(std::string_view sectionName);

    SystemLanguage GetSystemLanguage() const { return gameLanguage; }
    int GetSystemLanguageAsInt() const { return static_cast<int>(gameLanguage); }
    const std::string& GetSystemLanguageAsString() const { return gameLanguageString; }

    /// Texts that are on the screen already stay as they are.
    void ForceLanguage(SystemLanguage language);
    /// Opens the file of the device's language.
    void InitializeGameLanguageData();

private:
    void OnCreated() override { InitializeGameLanguageData(); }

    /// `variant` ends the error line for when there is no language file.
    static std::string LookUp(std::string_view sectionName, std::string_view variant);

    SystemLanguage gameLanguage = SystemLanguage::English;
    std::string gameLanguageString;
    std::optional<Ini> languageFile;
};

}  // namespace game
