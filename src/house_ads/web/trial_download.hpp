#pragma once

#include <filesystem>

#include "house_ads/http/http_requester.hpp"

namespace QuarlowAdsManager {

/// What the components for trying out ad formats share: one download into a file.
class TrialDownload : public Component, public IHttpRawBytesReceiver {
public:
    void OnHttpRawBytesMessageReceived(const HttpRawBytesResponse& response) override { answer = response; }

protected:
    /// Looks after every `waitTime` whether the download has ended. A failure is logged and leaves the file alone.
    Routine Download(std::string url, std::filesystem::path file, Wait waitTime);

    bool isDownloaded = false;

private:
    std::optional<HttpRawBytesResponse> answer;
};

}  // namespace QuarlowAdsManager
