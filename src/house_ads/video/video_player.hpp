#pragma once

#include "engine/audio/audio_mixer.hpp"
#include "engine/ui/image.hpp"
#include "house_ads/prelude.hpp"
#include "platform/video.hpp"

namespace QuarlowAdsManager {

/// Gives the raw image on its object a texture of its own size, for a video to play into.
class RenderTextureGUI final : public Component {
public:
    const std::shared_ptr<Texture>& GetRenderTexture() const { return renderTexture; }

private:
    void OnCreated() override;

    std::shared_ptr<Texture> renderTexture;
};

/// Plays a video once, with its sound, and leaves its last picture standing.
class VideoPlayer final : public Component {
public:
    /// Shows the first picture at once. False, with a warning, unless `address` is the path or the file address of an
    /// MP4 that decodes.
    bool Play(const std::string& address, std::shared_ptr<Texture> renderTexture);

private:
    void OnFrame() override;
    void OnDisabled() override { Stop(); }

    void Stop();
    void Present();

    std::unique_ptr<platform::VideoStream> stream;
    std::shared_ptr<Texture> target;
    std::optional<AudioStream> speakers;
    double seconds = 0;
};

}  // namespace QuarlowAdsManager
