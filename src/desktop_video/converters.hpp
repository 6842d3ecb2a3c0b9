#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "ffmpeg.hpp"

namespace desktop {

/// Turns decoded pictures of any size and format into the platform's, centred on black.
class PictureConverter {
public:
    explicit PictureConverter(glm::ivec2 size) : size(size) {}

    /// Empty when it cannot be converted.
    std::span<const std::uint8_t> Convert(const AVFrame& frame);

private:
    bool Prepare(const AVFrame& frame);

    glm::ivec2 size;
    Ffmpeg<SwsContext> scaler;
    /// The scaler wants rows with room to spare, so it does not write into `pixels` itself.
    Ffmpeg<AVFrame> scaled;
    std::vector<std::uint8_t> pixels;
};

/// Turns decoded sound of any rate and format into the platform's.
class SoundConverter {
public:
    void Append(AVFrame& frame, std::vector<float>& samples);

private:
    Ffmpeg<SwrContext> resampler{swr_alloc()};
};

}  // namespace desktop
