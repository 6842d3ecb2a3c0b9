/*
 * Stores one downloaded ad per placement and hands it out for showing. CacheAd puts the creative
 * into the waiting folder and then records it in the status; GetCachedAd moves it into the shown
 * folder, notes that, and builds the result from the status. Files change before the flags that
 * vouch for them, so an interrupted step can be picked up on the next call.
 */
#include "house_ads/caching/ads_caching.hpp"

#include "engine/formats/files.hpp"
#include "house_ads/caching/ads_caching_status.hpp"
#include "house_ads/caching/local_files.hpp"

namespace QuarlowAdsManager {
namespace fs = std::filesystem;
namespace {

const char* CreativeFile(AdType type) {
    // Relies on the order of the enum: types up to InterstitialLandscape are pictures, and those
    // after it are videos.
    return type <= AdType::InterstitialLandscape ? SPRITE_FILE : VIDEO_FILE;
}

/// Also reads the short forms "#rgb" and "#rgba". Black for anything else.
Color ParseHtmlColor(std::string_view text) {
    std::string full(text);
    // Doubles each digit of a short form, so "#f80" becomes "#ff8800".
    if (text.size() <= std::string_view("#rgba").size() && text.starts_with('#')) {
        full = "#";
        for (const char digit : text.substr(1)) full.append(2, digit);
    }
    return Color::Parse(full).value_or(Color::Black());
}

std::string ToHtmlRgb(Color color) {
    const Pixel bytes = ToPixel(color.WithAlpha(1));
    return fmt::format("#{:02X}{:02X}{:02X}", bytes[0], bytes[1], bytes[2]);
}

/// The last segment of the address, without its extension if it has one.
std::string_view AdNameOf(std::string_view url) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole text is kept.
    // Only the last dot cuts: "ads/spring.v2.png" gives "spring.v2".
    const std::string_view segment = url.substr(url.rfind('/') + 1);
    return segment.substr(0, segment.rfind('.'));
}

// A path that does not exist counts as removed, so callers need not check first.
bool Erase(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) LogError("Cannot remove {}: {}", path.string(), error.message());
    return !error;
}

}  // namespace

bool AdsCaching::IsAdCached(int placementId) const {
    // Checked first because constructing a status writes a file, and a mere question should not
    // create one.
    if (!PathExists(GetPlacementPath(placementId))) return false;
    const AdsCachingStatus status(GetPlacementPath(placementId));
    return status.IsAdCached() || status.IsTmpReady();
}

std::optional<HouseAdDTO> AdsCaching::GetCachedAd(int placementId) const {
    AdsCachingStatus status(GetPlacementPath(placementId));
    // The flag is set only after the move. If the app stops in between, the next call finds the
    // creative already in place and just sets the flag.
    if (!status.IsAdCached() && status.IsTmpReady() && Promote(placementId, status.CachedAdType())) {
        status.SetAdCached(true);
    }
    if (!status.IsAdCached()) return std::nullopt;
    return HouseAdDTO{.adType = status.CachedAdType(),
                      .path = FILE_SCHEME + (GetUncompressedPath(placementId) / "").string(),
                      .adURL = status.AdURL(),
                      .adButtonColor = ParseHtmlColor(status.ButtonColor()),
                      .adButtonText = status.ButtonText(),
                      .adName = status.AdName()};
}

bool AdsCaching::Promote(int placementId, AdType type) const {
    const fs::path waiting = GetTmpPath(placementId);
    const fs::path shown = GetUncompressedPath(placementId);
    std::error_code error;
    // It has moved already if the app was killed before it could note that.
    if (PathExists(waiting / CreativeFile(type))) {
        // The old folder goes first, since a rename cannot replace a folder that has files in it.
        if (!Erase(shown)) return false;
        fs::rename(waiting, shown, error);
    }
    if (!error) fs::create_directory(waiting, error);
    if (error) LogError("Cannot move {}: {}", waiting.string(), error.message());
    return !error && PathExists(shown / CreativeFile(type));
}

void AdsCaching::CacheAd(const HouseAdRequestDTO& request, const HouseAdResponseDTO& answer,
                         std::string_view creative) const {
    AdsCachingStatus status(GetPlacementPath(request.placement));
    const fs::path waiting = GetTmpPath(request.placement);
    // The setter reports nothing, so the flag is read back from disk to learn whether the write
    // succeeded.
    if (status.IsTmpReady()) status.SetTmpReady(false);
    // While the flag stands, the old ad's link would go with whatever is put there.
    if (status.IsTmpReady()) return;
    if (!Erase(waiting) || !ReplaceFile(waiting / CreativeFile(answer.adType), creative)) return;

    status.WriteTogether([&] {
        status.SetTmpReady(true);
        // Cleared along with raising the other flag, which is what makes the next GetCachedAd
        // promote the new creative.
        status.SetAdCached(false);
        status.SetCachedAdType(answer.adType);
        status.SetAdURL(answer.clickUrl);
        status.SetButtonColor(ToHtmlRgb(ParseHtmlColor(answer.buttonColor)));
        status.SetButtonText(answer.buttonText);
        status.SetAdName(AdNameOf(answer.url));
    });
}

void AdsCaching::DeletePlacement(int placementId) const {
    // The status goes first: left behind without "tmp/", it would describe the older creative in "uncompressed/".
    if (Erase(GetPlacementPath(placementId) / AdsCachingStatus::FILE_NAME)) Erase(GetPlacementPath(placementId));
}

fs::path AdsCaching::GetLocalizedAppPath() const {
    return ApplicationFolder(appId, language);
}

}  // namespace QuarlowAdsManager
