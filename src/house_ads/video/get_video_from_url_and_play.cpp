/*
 * Downloads the sample video into the data folder, then plays the file into the texture of the raw
 * image on the same object.
 */
#include "house_ads/video/get_video_from_url_and_play.hpp"

#include "house_ads/video/video_player.hpp"
#include "platform/platform.hpp"

namespace QuarlowAdsManager {

void GetVideoFromUrlAndPlay::OnFirstFrame() {
    Start(DownloadAndPlay());
}

Routine GetVideoFromUrlAndPlay::DownloadAndPlay() {
    const std::filesystem::path file = CurrentPlatform().dataFolder / "video.mp4";
    co_await Download(CurrentPlatform().settings.servers.sampleVideo, file, RealSeconds(1));
    // Reached when the download routine has ended, with or without a file, hence the check.
    if (isDownloaded) Object().Get<VideoPlayer>().Play(file, Object().Get<RenderTextureGUI>().GetRenderTexture());
}

}  // namespace QuarlowAdsManager
