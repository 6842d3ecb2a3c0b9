/*
 * Plays an MP4 as two independent tracks, one of pictures and one of sound, each asked for what is
 * due at a given time. Due frames go through the converters into buffers that the stream reuses,
 * so a returned span lasts until the next call of the same method. One static decoder object opens
 * all streams.
 */
#include "converters.hpp"
#include "platform/video.hpp"
#include "track.hpp"

namespace desktop {
namespace {

// A video that the machine cannot keep up with, or whose times lie, falls behind rather than hold the game.
constexpr int MOST_PICTURES_AT_ONCE = 4;
// Frames that convert to nothing do not advance the count of seconds, so this limit is what ends
// the loop for them.
constexpr int MOST_SOUND_FRAMES_AT_ONCE = 64;

class Mp4Stream final : public platform::VideoStream {
public:
    Mp4Stream(Track pictures, std::optional<Track> sound, glm::ivec2 pictureSize)
        : pictures(std::move(pictures)), sound(std::move(sound)), pictureConverter(pictureSize) {}

    // Only the newest due picture is converted. With two due, the first is dropped; with six, four
    // are taken now and two are left for the next call. Empty when none is due.
    std::span<const std::uint8_t> PictureAt(double seconds) override {
        Ffmpeg<AVFrame> latest;
        for (int i = 0; i < MOST_PICTURES_AT_ONCE; ++i) {
            Ffmpeg<AVFrame> frame = pictures.TakeDue(seconds);
            if (!frame) break;
            latest = std::move(frame);
        }
        return latest ? pictureConverter.Convert(*latest) : std::span<const std::uint8_t>();
    }

    std::span<const float> SoundUntil(double seconds) override {
        samples.clear();
        for (int i = 0; sound && i < MOST_SOUND_FRAMES_AT_ONCE && secondsOfSound <= seconds; ++i) {
            const Ffmpeg<AVFrame> frame = sound->TakeDue(seconds);
            if (!frame) break;
            const std::size_t before = samples.size();
            soundConverter.Append(*frame, samples);
            // Counts the sound handed out, not the frames' timestamps. At 48000 Hz in stereo, 2048
            // floats would be about 0.021 seconds.
            secondsOfSound += static_cast<double>(samples.size() - before) / (SAMPLE_RATE * CHANNELS);
        }
        return samples;
    }

private:
    Track pictures;
    std::optional<Track> sound;
    PictureConverter pictureConverter;
    SoundConverter soundConverter;
    std::vector<float> samples;
    double secondsOfSound = 0;
};

class Mp4Video final : public platform::Video {
public:
    Mp4Video() { av_log_set_level(AV_LOG_QUIET); }

    std::unique_ptr<platform::VideoStream> Open(const std::filesystem::path& file, glm::ivec2 pictureSize) override {
        std::optional<Track> pictures = Track::Open(file, AVMEDIA_TYPE_VIDEO);
        if (!pictures) return nullptr;
        // A file without usable sound still plays, as only the picture track is required.
        return std::make_unique<Mp4Stream>(std::move(*pictures), Track::Open(file, AVMEDIA_TYPE_AUDIO), pictureSize);
    }
};

}  // namespace
}  // namespace desktop

/// The module's one entry; `desktop::ModuleVideo` looks it up by name.
extern "C" platform::Video* VorlakVideoDecoder() {
    static desktop::Mp4Video decoder;
    return &decoder;
}
