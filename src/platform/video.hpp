#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include <glm/vec2.hpp>

namespace platform {

/// A video that is being decoded. Times count from its start and never go back; what it gives is good until the next
/// call.
class VideoStream {
public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int CHANNELS = 2;

    virtual ~VideoStream() = default;

    /// The picture that is due, as opaque pixels of four bytes, top row first. Empty while the last one still holds.
    virtual std::span<const std::uint8_t> PictureAt(double seconds) = 0;
    /// The interleaved samples up to that time that it has not given yet.
    virtual std::span<const float> SoundUntil(double seconds) = 0;
};

/// The device's video decoder.
class Video {
public:
    virtual ~Video() = default;

    /// Its pictures are fitted into `pictureSize`, with black bars where the shapes differ. Null unless `file` is a
    /// local MP4 whose first picture decodes.
    virtual std::unique_ptr<VideoStream> Open(const std::filesystem::path& file, glm::ivec2 pictureSize) = 0;
};

}  // namespace platform
