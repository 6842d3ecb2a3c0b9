#pragma once

#include "engine/scene/deep_child.hpp"
#include "house_ads/caching/house_ad.hpp"
#include "house_ads/house_ads_analytics.hpp"
#include "house_ads/prelude.hpp"

namespace QuarlowAdsManager {

namespace TransformDeepChildExtension {
using engine::FindDeepChild;
}

/// Shows one ad, and reports what the player does with it. A view whose creative does not decode removes its object.
class HouseAdView : public Component {
public:
    /// Finds its parts by their names, shows `shown` and reports it under that placement.
    void Show(Placement placement, HouseAdDTO shown);

protected:
    virtual void DefineConnections() = 0;
    virtual void Initialize() = 0;

    /// The component on the object of that name, anywhere below this one. Throws when there is none.
    template <class T>
    T& Part(std::string_view name) const {
        const SceneObject* part = TransformDeepChildExtension::FindDeepChild(Object(), name);
        if (!part) throw std::runtime_error(fmt::format("{} has no part named {}", Object().Path(), name));
        return part->Get<T>();
    }

    /// Also starts the clock that the times are read from.
    void ReportView();
    void ReportClose() const;
    void ReportTime(HouseAdsAnalyticsEvent event) const;
    /// Opens the ad's address and reports the click; false, with neither, when it has none.
    bool OpenAd() const;
    void RestartClock() { analyticsStartTime = Time::RealNow(); }

    HouseAdDTO ad;

private:
    void Report(HouseAdsAnalyticsEvent event, float value = 1) const;

    double analyticsStartTime = 0;
};

}  // namespace QuarlowAdsManager
