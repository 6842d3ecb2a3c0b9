#pragma once

#include <string>

#include "engine/core/color.hpp"
#include "house_ads/enums.hpp"

namespace QuarlowAdsManager {

inline constexpr const char* FILE_SCHEME = "file://";
/// The names that a creative has in its folder.
inline constexpr const char* SPRITE_FILE = "sprite.png";
inline constexpr const char* VIDEO_FILE = "video.mp4";

/// A cached ad, ready to be shown.
struct HouseAdDTO {
    AdType adType{};
    /// The file address of the creative's folder, ending in a slash.
    std::string path;
    /// What a click opens.
    std::string adURL;
    engine::Color adButtonColor;
    std::string adButtonText;
    std::string adName;
    /// Set by whoever shows it.
    int placementId = 0;
};

}  // namespace QuarlowAdsManager
