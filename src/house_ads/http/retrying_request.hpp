#pragma once

#include "house_ads/http/http_requester.hpp"

namespace QuarlowAdsManager {

/// Tells a request's id when it has finished.
using DeleteRequestEvent = Event<std::uint64_t>;

/// An event that a manager shares with its requests, which may outlive it.
template <class SomeEvent>
using Shared = std::shared_ptr<SomeEvent>;

/// Makes such an event, with its manager as the first to hear it.
template <class SomeEvent, class Manager, class Handler>
void Listen(Shared<SomeEvent>& event, Manager* manager, Handler handler) {
    event = std::make_shared<SomeEvent>();
    event->Subscribe(manager, handler);
}

/// A request, on an object of its own, that is sent again after ever longer waits until it is answered well.
class RetryingRequest : public Component {
public:
    // In real seconds.
    static constexpr int minWaitTimeForNextTry = 2;
    static constexpr int increaseWaitTimeForNextTry = 5;
    static constexpr int maxWaitForNextTry = 3600;

    const std::string& GetHttp() const { return http; }
    std::uint64_t GetRequestId() const { return requestId; }

    /// Goes back to the shortest wait, and sends at once unless a transfer is under way.
    void ResetWaitTime();

protected:
    /// `deleteEvent` may be null.
    void Begin(std::string address, std::uint64_t id, Shared<DeleteRequestEvent> deleteEvent);
    void RetryLater() { Start(WaitAndSend()); }
    /// Reports the end and destroys the object.
    void Finish();

    virtual void SendRequestToHttpRequester() = 0;

private:
    Routine WaitAndSend();
    void Send();

    std::string http;
    std::uint64_t requestId = 0;
    Shared<DeleteRequestEvent> deleteRequestEvent;
    int currentWaitTimeForNextTry = minWaitTimeForNextTry;
    /// Whether a transfer is under way.
    bool isSend = false;
};

/// A manager's live requests of one kind.
template <class Request>
class RequestList {
public:
    /// Restarts the first one that `matches`; false when there is none.
    template <class Matches>
    bool Restart(Matches matches) const {
        const auto found = std::ranges::find_if(requests, [&](const auto& it) { return it && matches(*it); });
        if (found != requests.end()) (*found)->ResetWaitTime();
        return found != requests.end();
    }

    /// Makes one on a new child of `manager`.
    Request& Add(const Component& manager, std::string name) {
        return *requests.emplace_back(CreateObject(std::move(name), {.parent = &manager.Object()}).Add<Request>());
    }

    void Remove(std::uint64_t requestId) {
        std::erase_if(requests, [&](const auto& it) { return !it || it->GetRequestId() == requestId; });
    }

private:
    std::vector<Ref<Request>> requests;
};

}  // namespace QuarlowAdsManager
