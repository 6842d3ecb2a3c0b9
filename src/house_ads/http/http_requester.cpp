/*
 * Turns the JSON and raw-bytes requests into one kind of platform call, differing in verb, size
 * limit and receiver method. The reply returns through a callback made with the sender's component
 * and is repacked as the response that the method takes.
 */
#include "house_ads/http/http_requester.hpp"

#include "engine/scene/runtime.hpp"
#include "platform/http.hpp"
#include "platform/platform.hpp"

namespace QuarlowAdsManager {
namespace {

using platform::HttpReply;
using platform::HttpRequest;

// In bytes: 64 shifted left by 10 is 65,536, or 64 KiB; the limit below is 64 MiB.
constexpr std::size_t LONGEST_JSON = std::size_t{64} << 10;
constexpr std::size_t LONGEST_DOWNLOAD = std::size_t{64} << 20;

template <class Receiver, class Response>
void Send(HttpRequest request, std::size_t sizeLimit, Receiver* sender, void (Receiver::*receive)(const Response&)) {
    platform::Answer<const HttpReply&> answer;
    // Without a sender the answer stays empty, but the request still goes out.
    if (sender) {
        // The receiver interfaces are not components themselves, so this casts across to the
        // component that implements them. A sender that is no component throws std::bad_cast
        // before anything is sent.
        answer = Callback<const HttpReply&>(&dynamic_cast<Component&>(*sender), [=](const HttpReply& reply) {
            (sender->*receive)({{reply.url, reply.ok}, reply.body});
        });
    }
    request.sizeLimit = sizeLimit;
    CurrentPlatform().http->Send(std::move(request), std::move(answer));
}

}  // namespace

void HttpRequester::SendPostGetJsonRequest(IHttpJsonReceiver* sender, std::string url, std::string data, int timeout) {
    Send(HttpRequest::PostJson(std::move(url), std::move(data), std::chrono::seconds(timeout)), LONGEST_JSON, sender,
         &IHttpJsonReceiver::OnHttpJsonMessageReceived);
}

void HttpRequester::SendGetRawBytesRequest(IHttpRawBytesReceiver* sender, std::string url, int timeout) {
    Send(HttpRequest::Get(std::move(url), std::chrono::seconds(timeout)), LONGEST_DOWNLOAD, sender,
         &IHttpRawBytesReceiver::OnHttpRawBytesMessageReceived);
}

}  // namespace QuarlowAdsManager
