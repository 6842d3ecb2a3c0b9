#pragma once

#include "house_ads/web/trial_download.hpp"

namespace QuarlowAdsManager {

/// For trying out video ads: downloads the setting `servers.sampleVideo` and plays it on its own object.
class GetVideoFromUrlAndPlay final : public TrialDownload {
private:
    void OnFirstFrame() override;

    Routine DownloadAndPlay();
};

}  // namespace QuarlowAdsManager
