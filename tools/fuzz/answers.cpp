// An answer of the ad server of any content: read, and cached as the game caches an ad.
#include "engine/formats/json_record.hpp"
#include "fuzz/game_up.hpp"
#include "house_ads/caching/ads_caching.hpp"
#include "house_ads/http/records.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace ads = QuarlowAdsManager;
    fuzz::GameUp();
    const std::string_view text = fuzz::AsText(data, size);
    engine::ParseRecord<ads::HouseAdsCachingSpritesManagerResponseDTO>(text);
    if (const auto answer = engine::ParseRecord<ads::HouseAdResponseDTO>(text)) {
        const ads::AdsCaching cache(38, "en");
        cache.CacheAd({{}, 4}, *answer, "creative");
        cache.GetCachedAd(4);
    }
    return 0;
}
