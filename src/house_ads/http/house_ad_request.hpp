#pragma once

#include "house_ads/http/records.hpp"
#include "house_ads/http/retrying_request.hpp"

namespace QuarlowAdsManager {

/// Tells a request, its answer, the creative and a second creative, which no supported type has.
using ReceiveWebResponseEvent =
    Event<const HouseAdRequestDTO&, const HouseAdResponseDTO&, std::string_view, std::string_view>;

/// Fetches the ad for one placement: first what the server says about it, then its creative. After any failure it
/// begins again with the first.
class HouseAdRequest final : public RetryingRequest, public IHttpJsonReceiver, public IHttpRawBytesReceiver {
public:
    void SetRequestDataAndSend(std::string address, std::uint64_t id, Shared<ReceiveWebResponseEvent> receiveEvent,
                               HouseAdRequestDTO request, Shared<DeleteRequestEvent> deleteEvent);

    const Shared<ReceiveWebResponseEvent>& GetReceiveWebResponseEvent() const { return receiveWebResponseEvent; }
    const HouseAdRequestDTO& GetHouseAdRequestDTO() const { return houseAdRequestDTO; }

    void OnHttpJsonMessageReceived(const HttpJsonResponse& response) override;
    void OnHttpRawBytesMessageReceived(const HttpRawBytesResponse& response) override;

private:
    void SendRequestToHttpRequester() override;
    void Deliver(std::string_view urlData);

    Shared<ReceiveWebResponseEvent> receiveWebResponseEvent;
    HouseAdRequestDTO houseAdRequestDTO;
    HouseAdResponseDTO recivedAdData;
};

}  // namespace QuarlowAdsManager
