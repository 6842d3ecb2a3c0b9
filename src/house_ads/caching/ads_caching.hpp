#pragma once

#include <filesystem>

#include "house_ads/caching/house_ad.hpp"
#include "house_ads/http/records.hpp"

namespace QuarlowAdsManager {

/// The ads on disk for one application and language. A new creative waits in its placement's "tmp/" and moves to
/// "uncompressed/" when it is next asked for, so it never changes under a view. Wherever the app is killed, the status
/// never describes one ad while the folder that it points to holds another.
class AdsCaching {
public:
    AdsCaching(int appId, std::string language) : appId(appId), language(std::move(language)) {}

    void Initialize(int newAppId, std::string newLanguage) { *this = {newAppId, std::move(newLanguage)}; }
    int GetAppId() const { return appId; }
    const std::string& GetLanguage() const { return language; }

    bool IsAdCached(int placementId) const;
    /// Promotes a creative that is waiting.
    std::optional<HouseAdDTO> GetCachedAd(int placementId) const;
    void CacheAd(const HouseAdRequestDTO& request, const HouseAdResponseDTO& answer, std::string_view creative) const;
    void DeletePlacement(int placementId) const;

    std::filesystem::path GetLocalizedAppPath() const;
    std::filesystem::path GetPlacementPath(int id) const { return GetLocalizedAppPath() / std::to_string(id); }
    std::filesystem::path GetTmpPath(int id) const { return GetPlacementPath(id) / "tmp"; }
    std::filesystem::path GetUncompressedPath(int id) const { return GetPlacementPath(id) / "uncompressed"; }

private:
    bool Promote(int placementId, AdType type) const;

    int appId;
    std::string language;
};

}  // namespace QuarlowAdsManager
