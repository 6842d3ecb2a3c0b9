#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace sounds {

constexpr int SAMPLE_RATE = 44100;

/// A value that changes over a sound: its points are spread evenly from the first sample to the last.
class Curve {
public:
    Curve(double constant) : points{constant} {}
    Curve(std::initializer_list<double> values) : points(values) {}

    /// Vibrato: swings by `depth` (a fraction of the value), `rate` times a second.
    Curve Wobble(double rate, double depth) const;
    Curve operator*(double factor) const;
    double At(std::size_t sample, std::size_t length) const;

private:
    std::vector<double> points;
    double wobbleRate = 0;
    double wobbleDepth = 0;
};

/// A mono sound. Every operation returns a new one, so a recipe is a single expression. Times are seconds, pitches
/// hertz.
class Signal {
public:
    Signal() = default;
    explicit Signal(double seconds);

    /// Dies away like something struck, reaching silence at the end. Higher `steepness` is more percussive.
    Signal Decay(double steepness = 5) const;
    Signal Shape(const Curve& volume) const;
    Signal Fade(double in, double out) const;
    Signal Tremolo(const Curve& rate, double depth) const;

    Signal LowPass(const Curve& cutoff, double resonance = 0.7) const;
    Signal HighPass(const Curve& cutoff, double resonance = 0.7) const;
    Signal BandPass(const Curve& centre, double resonance) const;
    Signal Drive(double amount) const;

    /// Adds a room that rings for `seconds`. Two values of `size` give the two sides of a stereo room.
    Signal Reverb(double seconds, double wet, double size = 1) const;
    Signal After(double seconds) const;
    /// Plays `count` times, `interval` apart, each time `falloff` times as loud as the last.
    Signal Repeat(int count, double interval, double falloff = 1) const;
    /// Cuts to `seconds` and lays what hangs over onto the start, where a loop would play it.
    Signal Wrap(double seconds) const;

    void Add(const Signal& other, double startSeconds = 0, double gain = 1);
    Signal operator+(const Signal& other) const;
    Signal operator*(double gain) const;

    double Seconds() const { return static_cast<double>(samples.size()) / SAMPLE_RATE; }

    std::vector<float> samples;
};

enum class Wave { Sine, Triangle, Square, Saw };

Signal Tone(Wave wave, const Curve& pitch, double seconds);
/// A sine bent by another at `ratio` times its pitch; `brightness` is the modulation index.
Signal Fm(const Curve& pitch, double ratio, const Curve& brightness, double seconds);
Signal Noise(double seconds, unsigned seed = 1);

/// Random numbers that are the same on every machine.
class Dice {
public:
    explicit Dice(unsigned seed) : state(seed) {}
    double Between(double low, double high);

private:
    unsigned long long state;
};

std::size_t SampleCount(double seconds);
double GainOf(double decibels);

}  // namespace sounds
