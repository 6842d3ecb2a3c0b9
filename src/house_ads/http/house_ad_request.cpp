/*
 * Fetches one ad in two steps: it posts the request as JSON, then downloads the creative from the
 * address in the answer. The answer waits in recivedAdData during the download, and Deliver hands
 * over both together. A failure in either step leads to RetryLater.
 */
#include "house_ads/http/house_ad_request.hpp"

namespace QuarlowAdsManager {
namespace {

constexpr int timeoutRequestForAdData = 10;
constexpr int timeoutRequestForDownloadUrlData = 10;

// An answer of a type not listed here ends the request without a download, a delivery or another
// try.
constexpr std::array supportedAdTypes{
    AdType::Banner,
    AdType::InterstitialPortrait,
    AdType::InterstitialLandscape,
    AdType::FullScreenPortraitVideo,
    AdType::FullScreenLandscapeVideo,
    AdType::WindowedPortraitVideo,
    AdType::WindowedLandscapeVideo,
};

bool IsValid(const HouseAdResponseDTO& ad) {
    // "No ad" is a full answer that needs no other field, so this test has to come before those
    // for missing ones.
    if (ad.adId == HouseAdResponseDTO::NO_AD) return true;
    if (ad.adId == 0 || ad.adType == AdType{} || ad.url.empty() || ad.clickUrl.empty()) return false;
    return ad.adType != AdType::VideoAndGame || (!ad.url2.empty() && !ad.clickUrl2.empty());
}

}  // namespace

void HouseAdRequest::SetRequestDataAndSend(std::string address, std::uint64_t id,
                                           Shared<ReceiveWebResponseEvent> receiveEvent, HouseAdRequestDTO request,
                                           Shared<DeleteRequestEvent> deleteEvent) {
    receiveWebResponseEvent = std::move(receiveEvent);
    houseAdRequestDTO = std::move(request);
    // Comes after the members are set, because SendRequestToHttpRequester builds the body from
    // them.
    Begin(std::move(address), id, std::move(deleteEvent));
}

void HouseAdRequest::SendRequestToHttpRequester() {
    HttpRequester::instance()->SendPostGetJsonRequest(this, GetHttp(), ToJson(houseAdRequestDTO).Text(),
                                                      timeoutRequestForAdData);
}

void HouseAdRequest::OnHttpJsonMessageReceived(const HttpJsonResponse& response) {
    auto answer = response.result ? ParseRecord<HouseAdResponseDTO>(response.data) : std::nullopt;
    if (!answer || !IsValid(*answer)) return RetryLater();

    recivedAdData = std::move(*answer);
    if (recivedAdData.adId == HouseAdResponseDTO::NO_AD) {
        // Delivered with an empty creative, so that the listener still learns there is no ad and
        // can drop the old one.
        Deliver({});
    } else if (std::ranges::count(supportedAdTypes, recivedAdData.adType) > 0) {
        HttpRequester::instance()->SendGetRawBytesRequest(this, recivedAdData.url, timeoutRequestForDownloadUrlData);
    } else {
        Finish();
    }
}

void HouseAdRequest::OnHttpRawBytesMessageReceived(const HttpRawBytesResponse& response) {
    if (!response.result) return RetryLater();
    Deliver(response.data);
}

void HouseAdRequest::Deliver(std::string_view urlData) {
    Guard([&] { receiveWebResponseEvent->Raise(houseAdRequestDTO, recivedAdData, urlData, {}); });
    // Stays last, since the event is raised with this request's own members.
    Finish();
}

}  // namespace QuarlowAdsManager
