/*
 * Fills the options from INI files and from single assignments. Both ways end in Set, which looks
 * the name up in the table of TargetsIn and lets the type of the field found there choose the
 * Parse that checks and stores the value. A Parse that refuses returns what it wanted and leaves
 * the field as it was, and Set throws that with the origin and the name. Options are changed in
 * place, so settings applied before an error stay applied.
 */
#include "app/settings.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <variant>

#include <fmt/core.h>

#include "desktop/base_platform.hpp"
#include "engine/formats/cipher.hpp"
#include "engine/formats/files.hpp"
#include "engine/formats/ini.hpp"
#include "engine/formats/text.hpp"

namespace app {
namespace {

using engine::DES_KEY_LENGTH;
using engine::Lowercase;
using platform::OperatingSystem;
using platform::SystemLanguage;

constexpr int SMALLEST_SCREEN = 64;
constexpr int LARGEST_SCREEN = 8192;

/// Nothing when the value was taken; otherwise what it should have been.
using Complaint = std::optional<std::string>;

// Marks a text that is a cipher key. A bare std::string* would choose the Parse that takes any
// text; a type of its own chooses the one that checks it.
struct CipherKey {
    std::string* text;
};

Complaint Parse(std::string_view value, std::string* text) {
    *text = value;
    return {};
}

Complaint Parse(std::string_view value, CipherKey key) {
    // The size counts bytes. Allowing only printable ASCII makes bytes and characters the same
    // number, as the complaint promises.
    const bool ascii = std::ranges::all_of(value, [](char letter) { return letter >= ' ' && letter <= '~'; });
    if (!ascii || value.size() != DES_KEY_LENGTH) return fmt::format("{} ASCII characters", DES_KEY_LENGTH);
    return Parse(value, key.text);
}

Complaint Parse(std::string_view value, bool* flag) {
    const std::string word = Lowercase(value);
    if (word != "true" && word != "false") return "true or false";
    *flag = word == "true";
    return {};
}

Complaint Parse(std::string_view value, OperatingSystem* system) {
    const std::map<std::string, OperatingSystem> systems{{"android", OperatingSystem::Android},
                                                         {"iphone", OperatingSystem::IPhone},
                                                         {"desktop", OperatingSystem::Desktop}};
    const auto found = systems.find(Lowercase(value));
    if (found == systems.end()) return "Android, iPhone or Desktop";
    *system = found->second;
    return {};
}

SystemLanguage LanguageOfLocale() {
    // The first variable that is set and not empty decides alone: LC_ALL=C with LANG=pl_PL.UTF-8
    // gives English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale) continue;
        return std::string_view(locale).starts_with("pl") ? SystemLanguage::Polish : SystemLanguage::English;
    }
    return SystemLanguage::English;
}

Complaint Parse(std::string_view value, SystemLanguage* language) {
    // An empty value passes this check and then takes the language from the locale. The letters
    // are unsigned because isalpha is undefined for negative values.
    if (!std::ranges::all_of(value, [](unsigned char letter) { return std::isalpha(letter); })) {
        return "the name of a language, such as English or Polish";
    }
    const std::string name = Lowercase(value);
    if (name.empty()) {
        *language = LanguageOfLocale();
    } else if (name == "english") {
        *language = SystemLanguage::English;
    } else {
        *language = name == "polish" ? SystemLanguage::Polish : SystemLanguage::Unknown;
    }
    return {};
}

Complaint Parse(std::string_view value, std::optional<glm::ivec2>* screen) {
    if (value.empty()) {
        screen->reset();
        return {};
    }
    const std::vector<std::string_view> sides = engine::Split(value, 'x');
    // "540x960" gives 540 and 960. A side that is not a number becomes 0 and fails the lower
    // limit. "540" alone is both front and back, so the number of sides has to be checked as well.
    const glm::ivec2 size(engine::ParseNumber<int>(sides.front()).value_or(0),
                          engine::ParseNumber<int>(sides.back()).value_or(0));
    if (sides.size() != 2 || std::min(size.x, size.y) < SMALLEST_SCREEN || std::max(size.x, size.y) > LARGEST_SCREEN) {
        return fmt::format("WIDTHxHEIGHT, each from {} to {}", SMALLEST_SCREEN, LARGEST_SCREEN);
    }
    *screen = size;
    return {};
}

using Target =
    std::variant<std::string*, CipherKey, bool*, OperatingSystem*, SystemLanguage*, std::optional<glm::ivec2>*>;

// The table points into the given options, so it must not outlive them. The binding takes the
// groups of the settings in the order of their declaration; a group added there needs a name here
// too.
std::map<std::string_view, Target> TargetsIn(desktop::Options& options) {
    auto& [save, servers, ads, links, attribution] = options.settings;
    return {
        {"device.platform", &options.device.system},
        {"device.language", &options.device.language},
        {"device.screen", &options.device.screen},
        {"device.notch", &options.device.notch},
        {"save.playerKey", CipherKey{&save.playerKey}},
        {"save.progressKey", CipherKey{&save.progressKey}},
        {"servers.houseAds", &servers.houseAds},
        {"servers.houseAdsAnalytics", &servers.houseAdsAnalytics},
        {"servers.olderAds", &servers.olderAds},
        {"servers.web", &servers.web},
        {"servers.sampleVideo", &servers.sampleVideo},
        {"ads.rewarded", &ads.rewarded},
        {"ads.interstitial", &ads.interstitial},
        {"ads.banner", &ads.banner},
        {"links.privacyPolicy", &links.privacyPolicy},
        {"links.ourGames", &links.ourGames},
        {"links.rateApp", &links.rateApp},
        {"links.fanpage", &links.fanpage},
        {"links.fanpageApplication", &links.fanpageApplication},
        {"attribution.developerKey", &attribution.developerKey},
    };
}

void Set(desktop::Options& options, std::string_view name, std::string_view value, std::string_view origin) {
    const auto targets = TargetsIn(options);
    const auto found = targets.find(name);
    if (found == targets.end()) throw UsageError(fmt::format("{}: there is no setting '{}'", origin, name));
    // The lambda is compiled for each type in Target, so a new type there needs a Parse of its
    // own.
    const Complaint complaint = std::visit([value](auto target) { return Parse(value, target); }, found->second);
    if (complaint) throw UsageError(fmt::format("{}: {} must be {}", origin, name, *complaint));
}

}  // namespace

desktop::Options DefaultOptions() {
    desktop::Options options;
    ApplySettingsFile(options, desktop::AssetFolder() / "Settings/Default.ini");
    return options;
}

void ApplySettingsFile(desktop::Options& options, const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadWholeFile(file);
    if (!text) throw UsageError(fmt::format("cannot read the settings file {}", file.string()));
    const engine::Ini ini(*text);
    // The whole file is checked for its form before its first entry is applied, so a malformed
    // line leaves the options unchanged. A bad value is found only when its turn comes.
    if (const std::optional<int> line = ini.FirstBadLine()) {
        throw UsageError(fmt::format("{}:{}: expected [section] or key=value", file.string(), *line));
    }
    for (const auto& section : ini.Sections()) {
        for (const auto& [key, value] : section.entries) Set(options, section.name + '.' + key, value, file.string());
    }
}

void ApplySetting(desktop::Options& options, std::string_view assignment) {
    // Only the first equals sign divides, so a value may hold more of them: "links.fanpage=a?b=c"
    // sets "a?b=c".
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) throw UsageError("--set: expected SECTION.KEY=VALUE");
    Set(options, assignment.substr(0, equals), assignment.substr(equals + 1), "--set");
}

}  // namespace app
