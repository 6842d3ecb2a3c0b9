#pragma once

#include <filesystem>
#include <optional>

#include "ffmpeg.hpp"

namespace desktop {

/// The decoded frames of an MP4's picture or sound, in order. Each track reads the file for itself, so neither has to
/// hold packets for the other.
class Track {
public:
    /// Nothing unless the file is an MP4 with such a track, and that one's first frame decodes.
    static std::optional<Track> Open(const std::filesystem::path& file, AVMediaType kind);

    /// The next frame if it begins by then, or else null.
    Ffmpeg<AVFrame> TakeDue(double seconds);

private:
    Track() = default;

    bool OpenFile(const std::filesystem::path& file);
    bool OpenDecoder(AVMediaType kind);
    /// Null at the end, and at damage that the decoder cannot get past.
    Ffmpeg<AVFrame> Decode();

    Ffmpeg<AVFormatContext> input;
    const AVStream* stream = nullptr;
    Ffmpeg<AVCodecContext> decoder;
    Ffmpeg<AVFrame> next;
    std::int64_t firstTimestamp = 0;
};

}  // namespace desktop
