#pragma once

#include <filesystem>
#include <memory>
#include <span>

namespace desktop {

/// Sound that is produced while it plays, and so takes next to no memory.
class SoundStream {
public:
    virtual ~SoundStream() = default;

    /// Fills `samples` in the mix format, with silence where it has nothing. False once nothing more will come.
    virtual bool Read(std::span<float> samples) = 0;
    /// Appends interleaved samples in the stream's own format.
    virtual void Queue(std::span<const float> samples) = 0;
};

/// A stream that plays what is queued; null for a format that cannot be converted.
std::unique_ptr<SoundStream> OpenSampleQueue(int sampleRate, int channels);
/// A stream that decodes an Ogg Vorbis file as it goes; null when the file is not one.
std::unique_ptr<SoundStream> OpenOggStream(const std::filesystem::path& file, bool loop);

}  // namespace desktop
