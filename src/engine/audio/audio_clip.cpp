/*
 * Looks up a sound by its path and keeps its file and length, not its samples.
 */
#include "engine/audio/audio_clip.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {

AudioClip AudioClip::Load(std::string_view path) {
    Resources& resources = Resources::Current();
    AudioClip clip;
    // The function opens the file just long enough to measure it; playback later goes by the
    // stored file path.
    clip.header = resources.Cached<Header>(path, [&] {
        const std::filesystem::path file = resources.Folder() / fmt::format("{}.ogg", path);
        OggVorbis_File ogg;
        if (ov_fopen(file.c_str(), &ogg) != 0) throw DataError(fmt::format("there is no sound '{}'", path));
        // With -1, vorbisfile gives the length of the whole file, not of one logical stream.
        const auto length = static_cast<float>(ov_time_total(&ogg, -1));
        ov_clear(&ogg);
        return Header{file, length};
    });
    return clip;
}

void Read(const Value& value, AudioClip& clip) {
    const std::string& path = value.Text();
    try {
        // An empty path means no clip and is no error.
        clip = path.empty() ? AudioClip() : AudioClip::Load(path);
    } catch (const DataError& failure) {
        value.Fail("{}", failure.what());
    }
}

}  // namespace engine
