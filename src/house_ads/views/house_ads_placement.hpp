#pragma once

#include "house_ads/caching/house_ad.hpp"
#include "house_ads/prelude.hpp"

namespace QuarlowAdsManager {

namespace HouseAdsPlacement {

/// Shows the placement's cached ad over the screen, and fetches the next. Tells whether one was cached, even if it is
/// of a type that has no such view.
bool CreateAdAtPlacement(Placement placement);
void CreateAd(Placement placement, const HouseAdDTO& ad);

}  // namespace HouseAdsPlacement

/// A slot that shows its placement's banner, and removes itself when there is no ad.
class HouseAdsBannerPlacement final : public Component {
public:
    static void Describe(Schema<HouseAdsBannerPlacement>& schema) {
        schema.Field("placement", &HouseAdsBannerPlacement::placement);
    }

private:
    void OnFirstFrame() override;

    Placement placement = Placement::NON;
};

/// Makes the portrait image interstitial on its object show its placement's ad; without such an ad it removes that.
class HouseAdsPlacementInter final : public Component {
public:
    static void Describe(Schema<HouseAdsPlacementInter>& schema) {
        schema.Field("placement", &HouseAdsPlacementInter::placement);
    }

private:
    void OnFirstFrame() override;

    Placement placement = Placement::NON;
};

}  // namespace QuarlowAdsManager
