#pragma once

#include <array>
#include <span>

#include "platform/sound_output.hpp"

namespace desktop {

// Sound is mixed as interleaved floats in this format.
constexpr int OUTPUT_SAMPLE_RATE = 44100;
constexpr int SPEAKER_COUNT = 2;

/// Applies a voice's gain and low-pass. It glides to a new mix within a few milliseconds, because a jump would click.
class VoiceEffect {
public:
    explicit VoiceEffect(platform::VoiceMix mix);

    void Process(std::span<float> samples, platform::VoiceMix mix);
    bool IsSilent() const { return gain == 0; }

private:
    /// A two-pole state-variable filter for one channel.
    struct LowPass {
        float Next(float input, float tuning);

        float bandState = 0;
        float lowState = 0;
    };

    float gain;
    /// From 0 (clear) to 1 (all through the filter).
    float muffling;
    float tuning = 0;
    std::array<LowPass, SPEAKER_COUNT> filters;
};

/// Bends the peaks of a finished mix, so that several blasts at once stay in range without crackling.
void SoftenPeaks(std::span<float> samples);

}  // namespace desktop
