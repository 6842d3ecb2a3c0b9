/*
 * Brings raw signals to a common loudness and keeps their peaks below a ceiling. Effects and loops
 * both go through the same filters and the same gain stage; they differ in how their ends are
 * treated and in how long a stretch is measured.
 */
#include "mastering.hpp"

#include <algorithm>
#include <cmath>

namespace sounds {
namespace {

constexpr double SUBSONIC_CUTOFF = 35;
constexpr double SHRILL_CUTOFF = 11000;
constexpr double EFFECT_WINDOW = 0.1;
constexpr double LOOP_WINDOW = 3;

// Peaks above the knee bend towards the ceiling, which leaves room for the encoder's overshoot.
constexpr float KNEE = 0.5F;
constexpr float CEILING = 0.75F;

Signal Clean(const Signal& signal) {
    return signal.HighPass(SUBSONIC_CUTOFF).LowPass(SHRILL_CUTOFF);
}

Channels BringTo(Level level, double windowSeconds, Channels channels) {
    double loudness = Loudness(channels.front(), windowSeconds);
    // The louder channel sets one gain for both, which keeps the stereo balance.
    loudness = std::max(loudness, Loudness(channels.back(), windowSeconds));
    for (Signal& channel : channels) {
        // A sound measured at -25 dB with a target of -19 gets 6 dB, about twice the amplitude.
        channel = channel * GainOf(static_cast<int>(level) - loudness);
        for (float& sample : channel.samples) {
            // The bend starts with slope 1, so it joins the straight part smoothly: a sample of
            // 1.0 becomes 0.5 + 0.25 * tanh(2), about 0.74.
            const float excess = std::abs(sample) - KNEE;
            if (excess > 0)
                sample = std::copysign(KNEE + (CEILING - KNEE) * std::tanh(excess / (CEILING - KNEE)), sample);
        }
    }
    return channels;
}

}  // namespace

double Loudness(const Signal& signal, double windowSeconds) {
    constexpr double BASS_CUTOFF = 90;
    constexpr double PRESENCE_CUTOFF = 1800;
    const Signal body = signal.HighPass(BASS_CUTOFF, 0.5);
    const Signal presence = signal.HighPass(PRESENCE_CUTOFF, 0.5);
    const auto power = [&](std::size_t i) { return std::pow(body.samples[i], 2) + std::pow(presence.samples[i], 2); };

    const std::size_t window = SampleCount(windowSeconds);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < signal.samples.size(); ++i) {
        // A running sum: the newest sample enters and the one a full window back leaves.
        energy += power(i) - (i >= window ? power(i - window) : 0);
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / static_cast<double>(window));
}

Channels MasterEffect(const Signal& effect, Level level) {
    constexpr float SILENCE = 0.001F;
    constexpr double FADE_IN = 0.001;
    constexpr double FADE_OUT = 0.015;
    // Trimming follows the gain, so SILENCE is judged at the final level.
    Signal result = BringTo(level, EFFECT_WINDOW, {Clean(effect)}).front();
    while (!result.samples.empty() && std::abs(result.samples.back()) < SILENCE) result.samples.pop_back();
    return {result.Fade(FADE_IN, FADE_OUT)};
}

Channels MasterLoop(Channels channels, double seconds, Level level) {
    for (Signal& channel : channels) channel = Clean(channel).Wrap(seconds);
    return BringTo(level, std::min(seconds, LOOP_WINDOW), std::move(channels));
}

}  // namespace sounds
