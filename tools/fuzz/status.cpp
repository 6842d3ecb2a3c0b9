// A placement's status of any content, as the next ask for its ad reads it.
#include "engine/formats/files.hpp"
#include "fuzz/game_up.hpp"
#include "house_ads/caching/ads_caching.hpp"
#include "house_ads/caching/ads_caching_status.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace ads = QuarlowAdsManager;
    fuzz::GameUp();
    const ads::AdsCaching cache(38, "en");
    engine::ReplaceFile(cache.GetPlacementPath(4) / ads::AdsCachingStatus::FILE_NAME, fuzz::AsText(data, size));
    cache.GetCachedAd(4);
    return 0;
}
