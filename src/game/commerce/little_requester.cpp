/*
 * Sends the game's HTTP requests and turns each reply into a LittleResponse for its sender. Both
 * public methods go through Send, which sets the size limit and ties the answer to the sender.
 * Text is delivered straight from the reply, while a picture takes a second step, in which it is
 * decoded, before its sender hears of it.
 */
#include "game/commerce/little_requester.hpp"

#include "engine/render/texture.hpp"
#include "engine/scene/runtime.hpp"
#include "platform/http.hpp"
#include "platform/platform.hpp"

namespace game::LittleRequester {
namespace {

using platform::HttpReply;
using platform::HttpRequest;

constexpr std::chrono::seconds POST_TIMEOUT{5};
/// As long as the cross-promotion library gives its pictures: a server that trickles holds no connection for ever.
constexpr std::chrono::seconds PICTURE_TIMEOUT{10};
// 1 << 20 is 1,048,576.
constexpr std::size_t LONGEST_TEXT = std::size_t{1} << 20;
/// A picture of a screen's size, stored as it is.
constexpr std::size_t LARGEST_PICTURE_FILE = std::size_t{12} << 20;

// The lambda holds a bare pointer to the sender, so the callback also names the sender's component
// as its owner. ILittleReceiver does not derive from Component, hence the dynamic_cast across to
// the other base of the same object.
void Send(HttpRequest request, std::size_t sizeLimit, ILittleReceiver* sender,
          void (*deliver)(ILittleReceiver&, const HttpReply&)) {
    request.sizeLimit = sizeLimit;
    const auto answer = [sender, deliver](const HttpReply& reply) { deliver(*sender, reply); };
    CurrentPlatform().http->Send(std::move(request),
                                 Callback<const HttpReply&>(dynamic_cast<Component*>(sender), answer));
}

void DeliverText(ILittleReceiver& sender, const HttpReply& reply) {
    sender.OnMessageReceived({.address = reply.url, .data = reply.body, .result = reply.ok});
}

// The result starts as false and turns true only once a texture has been decoded. A failed
// transfer and an unreadable picture thus look alike to the sender.
void DeliverSprite(ILittleReceiver& sender, const HttpReply& reply) {
    LittleResponse response{.address = reply.url, .requestType = LittleRequestType::SpriteDownloadRequest};
    if (!reply.ok) return sender.OnMessageReceived(response);
    // The response is captured by value, because decoding may end after this function has
    // returned.
    const auto decoded = [&sender, response](const std::shared_ptr<Texture>& texture) {
        LittleResponse answer = response;
        if (texture) {
            answer.sprite = Sprite(texture);
            answer.result = true;
        } else {
            LogWarning("Cannot show {}: it is no picture, or too large", answer.address);
        }
        sender.OnMessageReceived(answer);
    };
    Texture::DecodeLater(reply.body, Texture::LARGEST_SHOWN,
                         Callback<std::shared_ptr<Texture>>(dynamic_cast<Component*>(&sender), decoded));
}

}  // namespace

void LittleHttpNetworkRequester::SendRequest(const LittleRequest& request) {
    Send(HttpRequest::PostJson(request.address, request.data, POST_TIMEOUT), LONGEST_TEXT, request.sender, DeliverText);
}

void LittleHttpNetworkRequester::DownloadSprite(const LittleRequest& request) {
    Send(HttpRequest::Get(request.address, PICTURE_TIMEOUT), LARGEST_PICTURE_FILE, request.sender, DeliverSprite);
}

}  // namespace game::LittleRequester
