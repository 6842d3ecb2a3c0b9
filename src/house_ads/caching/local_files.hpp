#pragma once

#include <filesystem>

#include "engine/render/sprite.hpp"
#include "house_ads/prelude.hpp"

namespace QuarlowAdsManager {

/// Where all is kept for one application and language. Ends in a slash.
std::filesystem::path ApplicationFolder(int appId, std::string_view language);

/// The path in a "file://" address; a plain path stays as it is.
std::filesystem::path LocalPath(std::string_view address);

/// Hands over the picture at a file address in a later frame, decoded away from the game's loop; an empty sprite when
/// it is missing, does not decode or is larger than a screen.
Routine LoadSprite(std::string address, Callback<Sprite> onLoaded);

}  // namespace QuarlowAdsManager
