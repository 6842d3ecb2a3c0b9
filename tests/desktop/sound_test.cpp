/*
 * Feeds plain sample buffers through the voice effect, the peak limiter and the sound streams, and
 * checks the numbers that come out. Buffers hold the speakers' samples interleaved, so positions
 * given as fractions of ONE_SECOND are times. The effect and the limiter change a buffer in place,
 * while a stream fills the one it is given.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/headless/headless_platform.hpp"
#include "desktop/sound_effects.hpp"
#include "desktop/sound_stream.hpp"

namespace desktop {
namespace {

// Counts samples, not frames: every frame holds one for each speaker.
constexpr std::size_t ONE_SECOND = std::size_t{OUTPUT_SAMPLE_RATE} * SPEAKER_COUNT;

std::vector<float> StereoSine(double hertz) {
    std::vector<float> samples(ONE_SECOND);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Integer division gives all speakers of a frame the same value.
        const std::size_t frame = i / SPEAKER_COUNT;
        samples[i] = static_cast<float>(std::sin(2 * std::numbers::pi * hertz * frame / OUTPUT_SAMPLE_RATE));
    }
    return samples;
}

TEST(VoiceEffect, LowPassKeepsTheBassAndTakesTheTreble) {
    struct Case {
        float cutoff, pitch, peak;
    };
    // At the cutoff itself 0.707 remains, the usual 3 dB loss. At 8000 Hz, about five times the
    // cutoff, a first-order filter would still leave 0.2, so 0.03 calls for a steeper one. A
    // cutoff of 0 turns the filter off.
    for (const auto [cutoff, pitch, peak] :
         {Case{1610, 200, 1}, {1610, 1610, 0.707F}, {1610, 8000, 0.03F}, {0, 8000, 1}}) {
        std::vector<float> samples = StereoSine(pitch);
        VoiceEffect({}).Process(samples, {.lowPassCutoff = cutoff});
        // Only the second half counts, as the filter needs a moment to settle.
        EXPECT_NEAR(std::ranges::max(std::span(samples).last(ONE_SECOND / 2)), peak, 0.01) << pitch << " Hz";
    }
}

TEST(VoiceEffect, MutingFadesButAVoiceThatStartsMutedIsNeverHeard) {
    std::vector<float> samples(ONE_SECOND / 50, 1);
    // The constructor takes the mix a voice starts with, Process the one to move to. The fade has
    // to be complete within these 20 milliseconds.
    VoiceEffect({.gain = 1}).Process(samples, {.gain = 0});
    EXPECT_GT(samples.front(), 0.99);
    EXPECT_EQ(samples.back(), 0);

    std::ranges::fill(samples, 1);
    VoiceEffect({.gain = 0}).Process(samples, {.gain = 0});
    EXPECT_EQ(std::ranges::max(samples), 0);
}

TEST(SoftenPeaks, KeepsLoudMixesInRangeAndQuietOnesUnchanged) {
    std::vector<float> samples{0.5F, 1.1F, -4};
    SoftenPeaks(samples);
    EXPECT_EQ(samples[0], 0.5F);
    EXPECT_NEAR(samples[1], 0.95, 0.04);
    EXPECT_NEAR(samples[2], -0.99, 0.011);
}

TEST(SoundStream, AFileEndsOrRepeatsSampleForSample) {
    const auto twoSeconds = MakeHeadlessPlatform({}, 1).assetFolder / "Sounds/WindLoop.ogg";
    // Exactly as long as the clip, so the second read starts right at the seam of the loop.
    std::vector<float> first(2 * ONE_SECOND);
    std::vector<float> second(first.size());

    const auto looping = OpenOggStream(twoSeconds, true);
    ASSERT_TRUE(looping->Read(first) && looping->Read(second));
    // Two silent buffers would be equal too.
    EXPECT_GT(std::ranges::max(first), 0.01);
    EXPECT_TRUE(first == second);

    const auto once = OpenOggStream(twoSeconds, false);
    EXPECT_TRUE(once->Read(first));
    // The first read used up the file. This one finds nothing left, says so and fills the buffer
    // with silence.
    EXPECT_FALSE(once->Read(second));
    EXPECT_EQ(std::ranges::max(second), 0);

    // A source file is no Ogg file: the answer is null, not an exception.
    EXPECT_EQ(OpenOggStream(__FILE__, false), nullptr);
}

TEST(SoundStream, QueuedSamplesAreConvertedAndFollowedBySilence) {
    const auto stream = OpenSampleQueue(22050, 1);
    stream->Queue(std::vector<float>(22050, 0.5F));
    // Filled with ones, so the zero found after the queued second must have been written by Read.
    std::vector<float> samples(2 * ONE_SECOND, 1);
    // A queue that runs dry has not ended, unlike a file, because more may be queued.
    EXPECT_TRUE(stream->Read(samples));
    EXPECT_NEAR(samples[ONE_SECOND * 9 / 10], 0.5, 0.05);
    EXPECT_EQ(samples[ONE_SECOND * 11 / 10], 0);
}

}  // namespace
}  // namespace desktop
