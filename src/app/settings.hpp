#pragma once

#include <stdexcept>
#include <string_view>

#include "desktop/options.hpp"

namespace app {

/// A bad option or setting. The message is one line and never holds a setting's value, which may be a secret.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The settings of assets/Settings/Default.ini, without a data folder.
desktop::Options DefaultOptions();
void ApplySettingsFile(desktop::Options& options, const std::filesystem::path& file);
/// Takes "SECTION.KEY=VALUE".
void ApplySetting(desktop::Options& options, std::string_view assignment);

}  // namespace app
