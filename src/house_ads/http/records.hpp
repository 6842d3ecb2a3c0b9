#pragma once

#include "engine/formats/json_record.hpp"
#include "house_ads/enums.hpp"
#include "house_ads/prelude.hpp"

// What travels to and from the ad server. The fields' names are the JSON keys.
namespace QuarlowAdsManager {

/// The body of "GetStaticSprites.php" and "GetPlacementsStates.php", and the beginning of every other.
struct BasicRequestDTO {
    template <class Self>
    static JsonSchema<Self>& DescribeJson(JsonSchema<Self>& json) {
        return json.Field("applicationId", &BasicRequestDTO::applicationId)
            .Field("language", &BasicRequestDTO::language)
            .Field("platform", &BasicRequestDTO::platform);
    }

    bool IsFor(int app, std::string_view code) const { return applicationId == app && language == code; }

    int applicationId = 0;
    std::string language;
    PlatformType platform{};
};

/// The body of "GetAd.php".
struct HouseAdRequestDTO : BasicRequestDTO {
    static void DescribeJson(JsonSchema<HouseAdRequestDTO>& json);

    int placement = 0;
    /// The placement's show counter.
    std::uint64_t views = 0;
};

/// The answer of "GetAd.php".
struct HouseAdResponseDTO {
    static constexpr std::int64_t NO_AD = -1;

    static void DescribeJson(JsonSchema<HouseAdResponseDTO>& json);

    std::int64_t adId = 0;
    AdType adType{};
    std::string url;
    std::string clickUrl;
    std::string buttonText;
    std::string buttonColor;
    /// The second creative of a `VideoAndGame`.
    std::string url2;
    std::string clickUrl2;
};

/// The answer of "GetStaticSprites.php": the addresses of the frame pictures.
struct HouseAdsCachingSpritesManagerResponseDTO {
    static void DescribeJson(JsonSchema<HouseAdsCachingSpritesManagerResponseDTO>& json);

    const std::string& AddressOf(FileNameCachedSprite type) const;

    std::string interstitial_portrait_image_header;
    std::string interstitial_portrait_image_close_button;
    std::string interstitial_portrait_image_ad_button;
    std::string interstitial_landscape_image_header;
    std::string interstitial_landscape_image_close_button;
    std::string interstitial_landscape_image_ad_button;
};

/// Tells one frame picture's download from another; it is never sent.
struct HouseAdsCachingSpritesManagerBytesRequestDTO : BasicRequestDTO {
    static void DescribeJson(JsonSchema<HouseAdsCachingSpritesManagerBytesRequestDTO>& json);

    FileNameCachedSprite fileType{};
};

/// What a plain download gives.
struct OutputBytesDTO {
    std::string bytes;
};

struct PlacementInfo {
    static void DescribeJson(JsonSchema<PlacementInfo>& json);

    /// Whether the placement is active.
    bool state = false;
    int placement = 0;
};

/// The answer of "GetPlacementsStates.php".
struct GetAllPlacementsResponse {
    static void DescribeJson(JsonSchema<GetAllPlacementsResponse>& json);

    std::vector<PlacementInfo> placements;
};

/// For an exchange that has nothing to say.
struct DummyInputDTO {
    static void DescribeJson(JsonSchema<DummyInputDTO>&) {}
};

}  // namespace QuarlowAdsManager
