#pragma once

#include <filesystem>

namespace QuarlowAdsManager {

/// Unpacks an archive from outside into `folder`. Throws when it is broken, and before writing anything when it is
/// absurdly large or has an entry that would land elsewhere.
void UnpackZip(const std::filesystem::path& archive, const std::filesystem::path& folder);

}  // namespace QuarlowAdsManager
