/*
 * Ties the members of the server's records to their JSON keys. A request adds its own fields to
 * the common ones. The frame addresses take their keys from the names of an enum, through the same
 * table that the lookup by picture uses, so that table's order must follow the enum.
 */
#include "house_ads/http/records.hpp"

namespace QuarlowAdsManager {
namespace {

using FrameAddresses = HouseAdsCachingSpritesManagerResponseDTO;

/// In the order of `FileNameCachedSprite`.
constexpr std::array FRAME_FIELDS{
    &FrameAddresses::interstitial_portrait_image_header,
    &FrameAddresses::interstitial_portrait_image_close_button,
    &FrameAddresses::interstitial_portrait_image_ad_button,
    &FrameAddresses::interstitial_landscape_image_header,
    &FrameAddresses::interstitial_landscape_image_close_button,
    &FrameAddresses::interstitial_landscape_image_ad_button,
};

}  // namespace

void HouseAdRequestDTO::DescribeJson(JsonSchema<HouseAdRequestDTO>& json) {
    // The base's template describes its members on the derived record's schema and returns that
    // schema, so the chain goes on with the fields that belong to this record.
    BasicRequestDTO::DescribeJson(json)
        .Field("placement", &HouseAdRequestDTO::placement)
        .Field("views", &HouseAdRequestDTO::views);
}

void HouseAdResponseDTO::DescribeJson(JsonSchema<HouseAdResponseDTO>& json) {
    json.Field("adId", &HouseAdResponseDTO::adId)
        .Field("adType", &HouseAdResponseDTO::adType)
        .Field("url", &HouseAdResponseDTO::url)
        .Field("clickUrl", &HouseAdResponseDTO::clickUrl)
        .Field("buttonText", &HouseAdResponseDTO::buttonText)
        .Field("buttonColor", &HouseAdResponseDTO::buttonColor)
        .Field("url2", &HouseAdResponseDTO::url2)
        .Field("clickUrl2", &HouseAdResponseDTO::clickUrl2);
}

void FrameAddresses::DescribeJson(JsonSchema<FrameAddresses>& json) {
    // Incremented before use, so the enum's values are taken to start at 1: the first field gets
    // the name of value 1, the sixth that of value 6. A new picture needs a value and a table
    // entry at the same position.
    int type = 0;
    for (const auto field : FRAME_FIELDS) json.Field(EnumName(FileNameCachedSprite{++type}), field);
}

const std::string& FrameAddresses::AddressOf(FileNameCachedSprite type) const {
    // Value 1 reads entry 0 and value 6 entry 5. Value 0 wraps round to a huge index, so it throws
    // std::out_of_range, as 7 does.
    return this->*FRAME_FIELDS.at(static_cast<std::size_t>(type) - 1);
}

void HouseAdsCachingSpritesManagerBytesRequestDTO::DescribeJson(
    JsonSchema<HouseAdsCachingSpritesManagerBytesRequestDTO>& json) {
    BasicRequestDTO::DescribeJson(json).Field("fileType", &HouseAdsCachingSpritesManagerBytesRequestDTO::fileType);
}

void PlacementInfo::DescribeJson(JsonSchema<PlacementInfo>& json) {
    json.Field("state", &PlacementInfo::state).Field("placement", &PlacementInfo::placement);
}

void GetAllPlacementsResponse::DescribeJson(JsonSchema<GetAllPlacementsResponse>& json) {
    json.Field("placements", &GetAllPlacementsResponse::placements);
}

}  // namespace QuarlowAdsManager
