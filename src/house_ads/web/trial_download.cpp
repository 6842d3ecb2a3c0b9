/*
 * Sends one request, then polls `answer`, which the receiver's callback fills, and writes the file
 * if the request succeeded.
 */
#include "house_ads/web/trial_download.hpp"

#include "engine/formats/files.hpp"

namespace QuarlowAdsManager {

Routine TrialDownload::Download(std::string url, std::filesystem::path file, Wait waitTime) {
    HttpRequester::instance()->SendGetRawBytesRequest(this, url, 0);
    while (!answer) co_await waitTime;

    if (!answer->result) LogError("{}: cannot download '{}'", Object().Path(), url);
    isDownloaded = answer->result && ReplaceFile(file, answer->data);
    // Emptied so that another download waits for its own answer.
    answer.reset();
}

}  // namespace QuarlowAdsManager
