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
constexpr std::size_t LONGEST_TEXT = std::size_t{1} << 20;
constexpr std::size_t LARGEST_PICTURE_FILE = std::size_t{16} << 20;

LittleResponse AsText(const HttpReply& reply) {
    return {.address = reply.url, .data = reply.body, .result = reply.ok};
}

LittleResponse AsSprite(const HttpReply& reply) {
    LittleResponse response{.address = reply.url, .requestType = LittleRequestType::SpriteDownloadRequest};
    if (auto texture = Texture::Decode(reply.body)) {
        response.sprite = Sprite(std::move(texture));
        response.result = true;
    }
    return response;
}

void Send(HttpRequest request, std::size_t sizeLimit, ILittleReceiver* sender,
          LittleResponse (*interpret)(const HttpReply&)) {
    request.sizeLimit = sizeLimit;
    const auto deliver = [sender, interpret](const HttpReply& reply) { sender->OnMessageReceived(interpret(reply)); };
    CurrentPlatform().http->Send(std::move(request),
                                 Callback<const HttpReply&>(dynamic_cast<Component*>(sender), deliver));
}

}  // namespace

void LittleHttpNetworkRequester::SendRequest(const LittleRequest& request) {
    Send(HttpRequest::PostJson(request.address, request.data, POST_TIMEOUT), LONGEST_TEXT, request.sender, AsText);
}

void LittleHttpNetworkRequester::DownloadSprite(const LittleRequest& request) {
    Send(HttpRequest::Get(request.address), LARGEST_PICTURE_FILE, request.sender, AsSprite);
}

}  // namespace game::LittleRequester
