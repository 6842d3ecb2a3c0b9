/*
 * Turns one ad event into a JSON record and posts it, with the application and language that
 * HouseAdsManager holds at the moment of sending.
 */
#include "house_ads/house_ads_analytics.hpp"

#include "engine/scene/runtime.hpp"
#include "house_ads/house_ads_manager.hpp"
#include "platform/platform.hpp"

namespace QuarlowAdsManager::HouseAdsAnalytics {
namespace {

constexpr int TIMEOUT_SECONDS = 5;

}  // namespace

void SendEvent(int placementId, std::string_view adName, HouseAdsAnalyticsEvent event, float value) {
    const std::string& address = CurrentPlatform().settings.servers.houseAdsAnalytics;
    if (address.empty()) return;

    const Ref<HouseAdsManager> manager = HouseAdsManager::instance();
    // A whole value goes out as an integer and any other as a fraction: 1.0 is sent as 1, while
    // 2.5 stays 2.5.
    const Json number = value == std::trunc(value) ? Json(std::llround(value)) : Json(value);
    const Json record =
        Json::Object{{"app_id", manager->AppId()}, {"language", manager->Language()}, {"placement_id", placementId},
                     {"ad_name", adName},          {"event", EnumName(event)},        {"value", number}};
    HttpRequester::instance()->SendPostGetJsonRequest(nullptr, address, record.Text(), TIMEOUT_SECONDS);
}

}  // namespace QuarlowAdsManager::HouseAdsAnalytics
