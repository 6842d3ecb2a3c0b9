/*
 * Builds sounds sample by sample: Tone, Fm and Noise create a Signal, and its methods filter,
 * shape, mix or repeat it. Most of this runs through Map, which passes each sample to a lambda
 * whose captured variables hold the running state of a filter, delay line or oscillator. Settings
 * that change over a sound come as a Curve, read by sample index and total length. Add is the one
 * operation that alters its own signal, and joining, delaying, repeating and reverb are built on
 * it.
 */
#include "synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {
namespace {

constexpr double PI = std::numbers::pi;
constexpr double TURN = 2 * PI;

/// A copy of `signal` with every sample replaced by `change(sample, index)`, in order.
Signal Map(Signal signal, auto change) {
    for (std::size_t i = 0; i < signal.samples.size(); ++i) {
        signal.samples[i] = static_cast<float>(change(signal.samples[i], i));
    }
    return signal;
}

/// The position within a cycle, from 0 to 1.
struct Phase {
    double value = 0;

    // Returns the position before the step, so a sound starts at exactly 0. Steps add up, so a
    // changing pitch glides without a jump in the wave: 441 Hz moves 0.01 of a cycle per sample.
    double Advance(double hertz) {
        const double before = value;
        value += hertz / SAMPLE_RATE;
        value -= std::floor(value);
        return before;
    }
};

enum class Band { Low, Middle, High };

// A state-variable filter: unlike a biquad it stays stable while its cut-off sweeps.
Signal Filter(const Signal& signal, Band band, const Curve& cutoff, double resonance) {
    const double damping = 1 / resonance;
    double first = 0;
    double second = 0;
    return Map(signal, [&](double input, std::size_t i) {
        // The cap at 0.45 of the sample rate (19845 Hz) keeps tan finite, as it runs off to
        // infinity at 0.5.
        const double g = std::tan(PI * std::min(cutoff.At(i, signal.samples.size()) / SAMPLE_RATE, 0.45));
        const double middle = (first + g * (input - second)) / (1 + g * (g + damping));
        const double low = second + g * middle;
        // The states change only after both outputs are known, since `low` still needs the old
        // `second`.
        first = 2 * middle - first;
        second = 2 * low - second;
        if (band == Band::Low) return low;
        return band == Band::Middle ? damping * middle : input - damping * middle - low;
    });
}

// Rounds off the jump of a saw, which would otherwise alias into a harsh whistle.
double Saw(double phase, double step) {
    const double ramp = 2 * phase - 1;
    // `step` is the part of a cycle covered by one sample. At phase 0 the ramp of -1 gains 1, and
    // close to phase 1 the ramp of 1 loses 1, so both ends meet at 0.
    if (phase < step) return ramp + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
    return ramp;
}

double WaveAt(Wave wave, double phase, double step) {
    switch (wave) {
        case Wave::Sine: return std::sin(TURN * phase);
        case Wave::Triangle: return std::asin(std::sin(TURN * phase)) * 2 / PI;
        // Two saws half a cycle apart cancel each other's slopes: phase 0.25 gives -0.5 - 0.5 = -1
        // and phase 0.75 gives 0.5 + 0.5 = 1.
        case Wave::Square: return Saw(phase, step) - Saw(std::fmod(phase + 0.5, 1), step);
        case Wave::Saw: return Saw(phase, step);
    }
    return 0;
}

/// One wall of a room: echoes that lose 60 dB in `ringSeconds`, and their treble sooner.
Signal Echoes(const Signal& signal, double delaySeconds, double ringSeconds) {
    constexpr double TREBLE_KEPT = 0.6;
    // The loss for one trip round the line: 0.0231 s in a ring of 1 s is -1.386 dB, a factor of
    // about 0.85.
    const double feedback = GainOf(-60 * delaySeconds / ringSeconds);
    std::vector<double> line(SampleCount(delaySeconds));
    double dulled = 0;
    return Map(signal, [&](double input, std::size_t i) {
        // Holds what was written one full delay ago, so it must be read before it is overwritten.
        // The delay must round to at least one sample for the modulo to work.
        double& slot = line[i % line.size()];
        dulled += (slot - dulled) * TREBLE_KEPT;
        slot = input + dulled * feedback;
        return dulled;
    });
}

/// An all-pass filter: smears separate echoes into a wash without colouring them.
Signal Diffuse(const Signal& signal, double delaySeconds) {
    constexpr double FEEDBACK = 0.6;
    std::vector<double> line(SampleCount(delaySeconds));
    return Map(signal, [&](double input, std::size_t i) {
        double& slot = line[i % line.size()];
        // A lone input of 1 comes out as -0.6 at once, as 0.64 one delay later and as 0.384 after
        // another.
        const double output = slot - FEEDBACK * input;
        slot = input + FEEDBACK * output;
        return output;
    });
}

}  // namespace

// Rounds to the nearest sample, so 0.0015 s becomes 66. `seconds` must not be negative, as the
// result is unsigned.
std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

double GainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

double Dice::Between(double low, double high) {
    // A linear congruential step that relies on unsigned overflow wrapping. Only the top 32 bits
    // are used, because the low bits of such a generator repeat quickly.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::lerp(low, high, std::ldexp(static_cast<double>(state >> 32), -32));
}

Curve Curve::Wobble(double rate, double depth) const {
    Curve curve = *this;
    curve.wobbleRate = rate;
    curve.wobbleDepth = depth;
    return curve;
}

Curve Curve::operator*(double factor) const {
    Curve curve = *this;
    for (double& point : curve.points) point *= factor;
    return curve;
}

double Curve::At(std::size_t sample, std::size_t length) const {
    const auto now = static_cast<double>(sample);
    // With three points, sample 75 of 100 sits at 0.75 * 2 = 1.5, halfway between the second and
    // the third. A single point always gives position 0, and so a constant.
    const double position = now / static_cast<double>(length) * static_cast<double>(points.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    const double next = points[std::min(index + 1, points.size() - 1)];
    const double value = std::lerp(points[index], next, position - std::floor(position));
    return wobbleDepth == 0 ? value : value * (1 + wobbleDepth * std::sin(TURN * wobbleRate * now / SAMPLE_RATE));
}

Signal::Signal(double seconds) : samples(SampleCount(seconds)) {}

Signal Signal::Decay(double steepness) const {
    constexpr double ATTACK = 0.0015;
    const auto length = static_cast<double>(samples.size());
    return Map(Fade(ATTACK, 0), [&](double input, std::size_t i) {
        const double progress = static_cast<double>(i) / length;
        // The fourth power hardly touches the first half (0.94 at the middle) but pulls the end to
        // zero, where the exponential alone would stop short.
        return input * std::exp(-steepness * progress) * (1 - std::pow(progress, 4));
    });
}

Signal Signal::Shape(const Curve& volume) const {
    return Map(*this, [&](double input, std::size_t i) { return input * volume.At(i, samples.size()); });
}

Signal Signal::Fade(double in, double out) const {
    // Comparing first makes a ramp of 0 seconds give 1 instead of dividing by zero; Decay relies
    // on this for its end.
    const auto ramp = [](double elapsed, double seconds) { return elapsed >= seconds ? 1 : elapsed / seconds; };
    return Map(*this, [&](double input, std::size_t i) {
        const double now = static_cast<double>(i) / SAMPLE_RATE;
        return input * ramp(now, in) * ramp(Seconds() - now, out);
    });
}

Signal Signal::Tremolo(const Curve& rate, double depth) const {
    Phase phase;
    return Map(*this, [&](double input, std::size_t i) {
        // The squared sine dips once a cycle, to 1 - depth at phase 0.5, and is back at 1 when the
        // phase wraps.
        return input * (1 - depth * std::pow(std::sin(PI * phase.Advance(rate.At(i, samples.size()))), 2));
    });
}

Signal Signal::LowPass(const Curve& cutoff, double resonance) const {
    return Filter(*this, Band::Low, cutoff, resonance);
}

Signal Signal::HighPass(const Curve& cutoff, double resonance) const {
    return Filter(*this, Band::High, cutoff, resonance);
}

Signal Signal::BandPass(const Curve& centre, double resonance) const {
    return Filter(*this, Band::Middle, centre, resonance);
}

Signal Signal::Drive(double amount) const {
    return Map(*this, [&](double input, std::size_t) { return std::tanh(input * amount); });
}

Signal Signal::Reverb(double seconds, double wet, double size) const {
    constexpr double WALL_DELAYS[] = {0.0231, 0.0277, 0.0313, 0.0359, 0.0397, 0.0449};
    constexpr double DIFFUSER_DELAYS[] = {0.0083, 0.0047, 0.0017};
    constexpr double RUMBLE_CUTOFF = 250;

    // Adding a longer, silent signal pads the end so that the echoes can ring out. Only the room
    // loses its low frequencies; the dry sound keeps them.
    const Signal padded = (*this + Signal(Seconds() + seconds)).HighPass(RUMBLE_CUTOFF);
    Signal room;
    for (const double delay : WALL_DELAYS) room.Add(Echoes(padded, delay * size, seconds));
    for (const double delay : DIFFUSER_DELAYS) room = Diffuse(room, delay * size);
    // Unrelated signals add up with the square root of their number, so the six walls are divided
    // by about 2.45.
    return *this + room * (wet / std::sqrt(std::size(WALL_DELAYS)));
}

Signal Signal::After(double seconds) const {
    Signal delayed;
    delayed.Add(*this, seconds);
    return delayed;
}

Signal Signal::Repeat(int count, double interval, double falloff) const {
    Signal result;
    // Each start is worked out from `i`, so rounding to whole samples does not pile up. A count of
    // 0 gives an empty signal.
    for (int i = 0; i < count; ++i) result.Add(*this, i * interval, std::pow(falloff, i));
    return result;
}

Signal Signal::Wrap(double seconds) const {
    Signal loop(seconds);
    // In a loop of 8 samples, samples 8 and 9 are added onto 0 and 1. A shorter sound leaves
    // silence at the end.
    for (std::size_t i = 0; i < samples.size(); ++i) loop.samples[i % loop.samples.size()] += samples[i];
    return loop;
}

void Signal::Add(const Signal& other, double startSeconds, double gain) {
    const std::size_t start = SampleCount(startSeconds);
    // Grows the signal but never shrinks it. New samples start at zero, so mixing can simply add.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) {
        samples[start + i] += static_cast<float>(other.samples[i] * gain);
    }
}

Signal Signal::operator+(const Signal& other) const {
    Signal sum = *this;
    sum.Add(other);
    return sum;
}

Signal Signal::operator*(double gain) const {
    return Shape(gain);
}

Signal Tone(Wave wave, const Curve& pitch, double seconds) {
    const std::size_t length = SampleCount(seconds);
    Phase phase;
    return Map(Signal(seconds), [&](double, std::size_t i) {
        const double hertz = pitch.At(i, length);
        return WaveAt(wave, phase.Advance(hertz), hertz / SAMPLE_RATE);
    });
}

Signal Fm(const Curve& pitch, double ratio, const Curve& brightness, double seconds) {
    const std::size_t length = SampleCount(seconds);
    Phase carrier;
    return Map(Tone(Wave::Sine, pitch * ratio, seconds), [&](double modulator, std::size_t i) {
        // The modulator shifts the angle for this sample only and never enters `carrier`, so the
        // underlying pitch does not drift.
        return std::sin(TURN * carrier.Advance(pitch.At(i, length)) + modulator * brightness.At(i, length));
    });
}

Signal Noise(double seconds, unsigned seed) {
    Dice dice(seed);
    // The generator starts afresh on each call, so layers of noise need different seeds to differ.
    return Map(Signal(seconds), [&](double, std::size_t) { return dice.Between(-1, 1); });
}

}  // namespace sounds
