#pragma once

#include <string_view>

namespace QuarlowAdsManager {

/// Sent by name. The value of a time is in seconds, and that of the others is 1.
enum class HouseAdsAnalyticsEvent { View, Click, Close, TimeToClick, TimeToClose, TimeOutsideAppAfterClick };

namespace HouseAdsAnalytics {

/// Posts once to the setting `servers.houseAdsAnalytics`, if there is one, and does not look at the answer.
void SendEvent(int placementId, std::string_view adName, HouseAdsAnalyticsEvent event, float value);

}  // namespace HouseAdsAnalytics
}  // namespace QuarlowAdsManager
