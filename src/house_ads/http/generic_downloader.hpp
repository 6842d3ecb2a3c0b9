#pragma once

#include "house_ads/http/records.hpp"
#include "house_ads/http/retrying_request.hpp"

namespace QuarlowAdsManager {

/// Turns one input into one output by way of the network, however many tries that takes.
template <class I, class O>
class GenericDownloader : public RetryingRequest {
public:
    using ReceiveGenericDownloaderEvent = Event<const I&, const O&>;
    using DeleteGenericDownloaderEvent = DeleteRequestEvent;
    /// Whether to accept an output.
    using Validator = std::function<bool(const O&)>;

    /// The events and the validator may be null.
    void SetRequestDataAndSend(std::string address, std::uint64_t id, I input,
                               Shared<ReceiveGenericDownloaderEvent> receiveEvent,
                               Shared<DeleteGenericDownloaderEvent> deleteEvent, Validator validator) {
        inputDTO = std::move(input);
        receiveGenericDownloaderEvent = std::move(receiveEvent);
        validateOutputObjectMethod = std::move(validator);
        Begin(std::move(address), id, std::move(deleteEvent));
    }

    const I& GetInputDTO() const { return inputDTO; }

protected:
    static constexpr int timeoutRequest = 10;

    /// The output in an answer of its own kind; nothing when that holds none.
    virtual std::optional<O> ValidateResponse(const HttpResponse& response) const = 0;

    void Receive(const HttpResponse& response) {
        const std::optional<O> outputDTO = response.result ? ValidateResponse(response) : std::nullopt;
        if (!outputDTO || (validateOutputObjectMethod && !validateOutputObjectMethod(*outputDTO))) return RetryLater();
        if (receiveGenericDownloaderEvent) Guard([&] { receiveGenericDownloaderEvent->Raise(inputDTO, *outputDTO); });
        Finish();
    }

private:
    I inputDTO;
    Shared<ReceiveGenericDownloaderEvent> receiveGenericDownloaderEvent;
    Validator validateOutputObjectMethod;
};

/// Posts its input as JSON, and reads its output from the answer.
template <class I, class O>
class GenericDownloaderJson : public GenericDownloader<I, O>, public IHttpJsonReceiver {
public:
    void OnHttpJsonMessageReceived(const HttpJsonResponse& response) override { this->Receive(response); }

private:
    std::optional<O> ValidateResponse(const HttpResponse& response) const override {
        return ParseRecord<O>(static_cast<const HttpJsonResponse&>(response).data);
    }

    void SendRequestToHttpRequester() override {
        HttpRequester::instance()->SendPostGetJsonRequest(this, this->GetHttp(), ToJson(this->GetInputDTO()).Text(),
                                                          this->timeoutRequest);
    }
};

/// Downloads a file that is not empty. Its input only tells it from other downloads.
template <class I, std::derived_from<OutputBytesDTO> O>
class GenericDownloaderBytes : public GenericDownloader<I, O>, public IHttpRawBytesReceiver {
public:
    void OnHttpRawBytesMessageReceived(const HttpRawBytesResponse& response) override { this->Receive(response); }

private:
    std::optional<O> ValidateResponse(const HttpResponse& response) const override {
        O output;
        output.bytes = static_cast<const HttpRawBytesResponse&>(response).data;
        return output.bytes.empty() ? std::nullopt : std::optional(std::move(output));
    }

    void SendRequestToHttpRequester() override {
        HttpRequester::instance()->SendGetRawBytesRequest(this, this->GetHttp(), this->timeoutRequest);
    }
};

using GenericDownloaderJsonWithTypeHouseAdsCachingSpritesManager =
    GenericDownloaderJson<BasicRequestDTO, HouseAdsCachingSpritesManagerResponseDTO>;
using GenericDownloaderBytesWithTypeHouseAdsCachingSpritesManager =
    GenericDownloaderBytes<HouseAdsCachingSpritesManagerBytesRequestDTO, OutputBytesDTO>;
using DownloadAllPlacements = GenericDownloaderJson<BasicRequestDTO, GetAllPlacementsResponse>;

}  // namespace QuarlowAdsManager
