#include "house_ads/language_helper.hpp"

#include <array>

namespace QuarlowAdsManager::LanguageHelper {
namespace {

using platform::SystemLanguage;

/// In the order of `SystemLanguage`. The server expects "by", "iw" and "in", though the standard has others.
constexpr std::array CODES{"af", "ar", "eu", "by", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
                           "fr", "de", "el", "iw", "hu", "is", "in", "it", "ja", "ko", "lv", "lt", "no", "pl",
                           "pt", "ro", "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
static_assert(CODES.size() == static_cast<std::size_t>(SystemLanguage::Vietnamese) + 1);

}  // namespace

SystemLanguage GetAvailableSystemLanguage(SystemLanguage language) {
    return language == SystemLanguage::Polish ? language : SystemLanguage::English;
}

std::string_view Get2LetterISOCodeFromSystemLanguage(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    return index < CODES.size() ? CODES.at(index) : "en";
}

}  // namespace QuarlowAdsManager::LanguageHelper
