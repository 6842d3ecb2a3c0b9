#pragma once

#include <string>
#include <vector>

#include "platform/sound_output.hpp"

namespace test {

/// A sound output that notes what it is told.
class SoundRecorder final : public platform::SoundOutput {
public:
    struct Voice {
        /// The clip's name; empty for a stream.
        std::string name;
        bool loop;
        platform::VoiceMix mix;
        bool stopped = false;
        std::size_t samplesQueued = 0;
    };

    /// The names of the clips that were started, in order.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const Voice& voice : voices) names.push_back(voice.name);
        return names;
    }

    platform::VoiceId Play(const std::filesystem::path& file, bool loop, platform::VoiceMix mix) override {
        voices.push_back({file.stem().string(), loop, mix});
        return platform::VoiceId{voices.size()};
    }
    platform::VoiceId OpenStream(int, int, platform::VoiceMix mix) override { return Play({}, false, mix); }
    void Queue(platform::VoiceId id, std::span<const float> samples) override {
        At(id).samplesQueued += samples.size();
    }
    void SetMix(platform::VoiceId id, platform::VoiceMix mix) override { At(id).mix = mix; }
    void Stop(platform::VoiceId id) override { At(id).stopped = true; }
    void SetPaused(bool value) override { paused = value; }

    std::vector<Voice> voices;
    bool paused = false;

private:
    Voice& At(platform::VoiceId id) { return voices.at(static_cast<std::size_t>(id) - 1); }
};

}  // namespace test
