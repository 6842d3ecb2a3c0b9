/*
 * Plays a video against a clock that adds up frame times. Each step writes the picture due now
 * into the target texture and queues sound slightly ahead of it. Without an open stream the frames
 * do nothing.
 */
#include "house_ads/video/video_player.hpp"

#include "house_ads/caching/local_files.hpp"
#include "platform/platform.hpp"

namespace QuarlowAdsManager {
namespace {

/// How far the queued sound reaches beyond the picture, so that a slow frame leaves no gap.
constexpr double SOUND_LEAD = 0.25;

}  // namespace

void RenderTextureGUI::OnCreated() {
    auto& image = Object().Get<UiRawImage>();
    // Converting to whole numbers cuts fractions off: a width of 320.7 gives 320 pixels.
    renderTexture = Texture::Create(glm::ivec2(image.GetRect().Size()));
    image.SetTexture(renderTexture);
}

bool VideoPlayer::Play(const std::string& address, std::shared_ptr<Texture> renderTexture) {
    // Resets the clock and drops the old sound, so a second video starts from zero.
    Stop();
    target = std::move(renderTexture);
    target->name = address;
    // The stream is opened for the texture's size, so the target has to be set first.
    stream = CurrentPlatform().video->Open(LocalPath(address), target->Size());
    if (!stream) {
        LogWarning("Cannot play {}: it is no MP4 video", address);
        return false;
    }
    Present();
    return true;
}

void VideoPlayer::OnFrame() {
    if (!stream) return;
    seconds += Time::Delta();
    Present();
}

void VideoPlayer::Stop() {
    stream.reset();
    speakers.reset();
    seconds = 0;
}

void VideoPlayer::Present() {
    // An empty picture leaves the texture as it was.
    if (const auto picture = stream->PictureAt(seconds); !picture.empty()) target->Write(picture);
    // At second 1.0 this asks for sound up to 1.25.
    if (const auto samples = stream->SoundUntil(seconds + SOUND_LEAD); !samples.empty()) {
        // Opened with the first samples, so a silent video never opens an audio stream.
        if (!speakers) speakers.emplace(platform::VideoStream::SAMPLE_RATE, platform::VideoStream::CHANNELS);
        speakers->Queue(samples);
    }
}

}  // namespace QuarlowAdsManager
