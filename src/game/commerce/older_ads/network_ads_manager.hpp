#pragma once

#include "game/commerce/little_requester.hpp"
#include "game/commerce/older_ads/ad_json.hpp"
#include "game/commerce/older_ads/watched_ads_serializer.hpp"

namespace game {

/// Asks the older ad server, once per run, for an ad for the start of the game and for a special one.
class NetworkAdsManager final : public Component, public LittleRequester::ILittleReceiver {
public:
    void DownloadOnStartGameAd() { Download(AdType::OnGameStart); }
    void DonwloadSpecialGameAd() { Download(AdType::SpecialAd); }
    std::string CreateDownloadAdURL(int adType, int value) const;
    void OnMessageReceived(const LittleRequester::LittleResponse& response) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void CreateDependecies();
    void SetPlatformId();
    void Download(AdType type);
    void ParseReceivedResponse(const LittleRequester::LittleResponse& response);
    static std::optional<AdJson> ParseAdJson(std::string_view text) { return ParseRecord<AdJson>(text); }

    std::string adsServerAddress;
    Ref<WatchedAdsSerializer> watchedAdsSerializer;
    int platformId = -1;
};

/// Turns an answer into the kind of ad that it asks for.
struct AdsCreator {
    /// Nothing comes of it once the player has paid to remove the ads.
    static void CreateAdFromJson(const AdJson& ad);
    static void CreateFullScreenAd(const AdJson& ad);
    static void CreateSpecialBannerAd(const AdJson& ad);
};

}  // namespace game
