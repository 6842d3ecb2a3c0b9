/*
 * Keeps one request going through sending, waiting and sending again. The flag isSend lets one
 * transfer run at a time, and a restart replaces any pending wait.
 */
#include "house_ads/http/retrying_request.hpp"

namespace QuarlowAdsManager {

void RetryingRequest::ResetWaitTime() {
    currentWaitTimeForNextTry = minWaitTimeForNextTry;
    // Drops a pending wait, which would otherwise wake later and send once more.
    StopRoutines();
    Send();
}

void RetryingRequest::Begin(std::string address, std::uint64_t id, Shared<DeleteRequestEvent> deleteEvent) {
    http = std::move(address);
    requestId = id;
    deleteRequestEvent = std::move(deleteEvent);
    isSend = false;
    // Comes last because it sends at once, and the send may need the address and id set above.
    ResetWaitTime();
}

void RetryingRequest::Finish() {
    // Raised while the object still exists, so listeners can find the request by its id.
    if (deleteRequestEvent) deleteRequestEvent->Raise(requestId);
    Object().Destroy();
}

Routine RetryingRequest::WaitAndSend() {
    // Cleared before the wait, so that ResetWaitTime can send at once during it.
    isSend = false;
    co_await RealSeconds(static_cast<float>(currentWaitTimeForNextTry));
    // The waits run 2, 7, 12 seconds and so on, up to 3600.
    currentWaitTimeForNextTry = std::min(currentWaitTimeForNextTry + increaseWaitTimeForNextTry, maxWaitForNextTry);
    Send();
}

void RetryingRequest::Send() {
    if (!std::exchange(isSend, true)) SendRequestToHttpRequester();
}

}  // namespace QuarlowAdsManager
