#pragma once

#include <string_view>

#include "platform/device.hpp"

namespace QuarlowAdsManager::LanguageHelper {

/// Polish or English.
platform::SystemLanguage GetAvailableSystemLanguage(platform::SystemLanguage language);

/// The code by which the server knows a language; "en" for one that has none.
std::string_view Get2LetterISOCodeFromSystemLanguage(platform::SystemLanguage language);

}  // namespace QuarlowAdsManager::LanguageHelper
