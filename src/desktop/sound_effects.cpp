/*
 * Shapes sound samples in place: `VoiceEffect` handles one voice at a time, and `SoftenPeaks` the
 * sum of them. `Process` moves gain and muffling a small step per frame towards the requested mix,
 * and keeps its filter state from one buffer to the next.
 */
#include "desktop/sound_effects.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace desktop {
namespace {

constexpr float GLIDE_SECONDS = 0.01F;
// The step per frame is 1 / 441, so a change from 0 to 1 takes 441 frames, or 10 ms.
constexpr float GLIDE_STEP = 1 / (GLIDE_SECONDS * OUTPUT_SAMPLE_RATE);
constexpr float HIGHEST_CUTOFF = 20000;
constexpr float PEAK_KNEE = 0.7F;

float GlideTowards(float value, float target) {
    // The clamp lands exactly on the target, which `IsSilent` needs for its comparison with 0.
    return std::clamp(target, value - GLIDE_STEP, value + GLIDE_STEP);
}

float MufflingOf(platform::VoiceMix mix) {
    return mix.lowPassCutoff > 0 ? 1 : 0;
}

}  // namespace

// Starts at the mix itself, so a new voice does not fade in.
VoiceEffect::VoiceEffect(platform::VoiceMix mix) : gain(mix.gain), muffling(MufflingOf(mix)) {}

void VoiceEffect::Process(std::span<float> samples, platform::VoiceMix mix) {
    // With the low-pass switched off the last tuning stays, because the filter is still heard
    // while `muffling` glides to 0. The limit keeps the tangent's argument below a quarter turn,
    // reached at 22050 Hz.
    if (mix.lowPassCutoff > 0) {
        tuning = std::tan(std::numbers::pi_v<float> * std::min(mix.lowPassCutoff, HIGHEST_CUTOFF) / OUTPUT_SAMPLE_RATE);
    }
    for (std::size_t frame = 0; frame + SPEAKER_COUNT <= samples.size(); frame += SPEAKER_COUNT) {
        gain = GlideTowards(gain, mix.gain);
        muffling = GlideTowards(muffling, MufflingOf(mix));
        for (std::size_t channel = 0; channel < SPEAKER_COUNT; ++channel) {
            float& sample = samples[frame + channel];
            if (muffling > 0) sample = std::lerp(sample, filters[channel].Next(sample, tuning), muffling);
            sample *= gain;
        }
    }
}

float VoiceEffect::LowPass::Next(float input, float tuning) {
    constexpr float DAMPING = std::numbers::sqrt2_v<float>;
    // Solves for the new band and low values together, which keeps the filter stable at high
    // tunings. A damping of the square root of 2 gives a flat response without a resonant peak.
    const float band = (bandState + tuning * (input - lowState)) / (1 + tuning * (tuning + DAMPING));
    const float low = lowState + tuning * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    return low;
}

void SoftenPeaks(std::span<float> samples) {
    constexpr float HEADROOM = 1 - PEAK_KNEE;
    for (float& sample : samples) {
        const float excess = std::abs(sample) - PEAK_KNEE;
        // The curve leaves the knee with slope 1 and approaches 1: a sample of 1.0 becomes about
        // 0.93, and -2.0 becomes almost -1.
        if (excess > 0) sample = std::copysign(PEAK_KNEE + HEADROOM * std::tanh(excess / HEADROOM), sample);
    }
}

}  // namespace desktop
