/*
 * Holds what the ad views share: setting up, opening the ad's address and reporting. Reports go
 * out under the ad's name and placement, and times are measured in real seconds from the last
 * restart of the clock.
 */
#include "house_ads/views/house_ad_view.hpp"

#include "engine/scene/runtime.hpp"
#include "platform/device.hpp"
#include "platform/platform.hpp"

namespace QuarlowAdsManager {

using enum HouseAdsAnalyticsEvent;

void HouseAdView::Show(Placement placement, HouseAdDTO shown) {
    ad = std::move(shown);
    // Replaces whatever placement the ad came with, so reports name the one it is shown in.
    ad.placementId = static_cast<int>(placement);
    RestartClock();
    DefineConnections();
    Initialize();
}

void HouseAdView::ReportView() {
    // Leaves loading out of the times: shown at second 10, viewed at 12 and closed at 15 reports
    // 3.
    RestartClock();
    Report(View);
}

void HouseAdView::ReportClose() const {
    Report(Close);
    ReportTime(TimeToClose);
}

void HouseAdView::ReportTime(HouseAdsAnalyticsEvent event) const {
    Report(event, static_cast<float>(Time::RealNow() - analyticsStartTime));
}

bool HouseAdView::OpenAd() const {
    if (ad.adURL.empty()) return false;
    CurrentPlatform().device->OpenUrl(ad.adURL);
    Report(Click);
    ReportTime(TimeToClick);
    return true;
}

void HouseAdView::Report(HouseAdsAnalyticsEvent event, float value) const {
    HouseAdsAnalytics::SendEvent(ad.placementId, ad.adName, event, value);
}

}  // namespace QuarlowAdsManager
