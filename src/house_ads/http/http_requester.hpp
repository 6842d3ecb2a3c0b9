#pragma once

#include <string>

#include "house_ads/service.hpp"

namespace QuarlowAdsManager {

/// What every answer has.
struct HttpResponse {
    std::string address;
    /// False after a network error, a time-out, an error status or too long an answer.
    bool result = false;
};

struct HttpJsonResponse : HttpResponse {
    std::string data;
};

struct HttpRawBytesResponse : HttpResponse {
    std::string data;
};

/// A component that takes the answer to a POST.
class IHttpJsonReceiver {
public:
    virtual ~IHttpJsonReceiver() = default;

    virtual void OnHttpJsonMessageReceived(const HttpJsonResponse& response) = 0;
};

/// A component that takes a download.
class IHttpRawBytesReceiver {
public:
    virtual ~IHttpRawBytesReceiver() = default;

    virtual void OnHttpRawBytesMessageReceived(const HttpRawBytesResponse& response) = 0;
};

/// The library's way to the network. Answers come in a later frame, and go nowhere when the sender is null or gone.
/// Time-outs are in seconds; zero sets none.
class HttpRequester final : public Service<HttpRequester> {
public:
    void SendPostGetJsonRequest(IHttpJsonReceiver* sender, std::string url, std::string data, int timeout);
    void SendGetRawBytesRequest(IHttpRawBytesReceiver* sender, std::string url, int timeout);
};

}  // namespace QuarlowAdsManager
