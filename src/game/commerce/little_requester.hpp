#pragma once

#include "engine/render/sprite.hpp"
#include "game/foundation/singleton.hpp"

namespace game::LittleRequester {

enum class LittleRequestType { HttpRequest, SpriteDownloadRequest, GetServerTime };

struct LittleResponse {
    /// The one that was asked for: answers come in the order in which their transfers end.
    std::string address;
    std::string data;
    Sprite sprite;
    bool result = false;
    LittleRequestType requestType = LittleRequestType::HttpRequest;
};

/// A component that takes the answers to its requests.
class ILittleReceiver {
public:
    virtual ~ILittleReceiver() = default;
    virtual void OnMessageReceived(const LittleResponse& response) = 0;
};

struct LittleRequest {
    std::string address;
    /// The body of a POST.
    std::string data;
    /// May be null. An answer for a sender that is gone by then is dropped.
    ILittleReceiver* sender = nullptr;
};

/// The game's own HTTP front. A failure is reported once, to the sender; nothing is retried.
class LittleHttpNetworkRequester final : public Singleton<LittleHttpNetworkRequester> {
public:
    void SendRequest(const LittleRequest& request);
    void DownloadSprite(const LittleRequest& request);

    template <class T>
    static void ServerLog(const T& toShow) {
        try {
            LogInfo("LittleServerRequester: {}", toShow);
        } catch (const std::exception&) {
            LogInfo("LittleServerRequester: Unnow error occurred");
        }
    }
};

}  // namespace game::LittleRequester
