/*
 * Follows sounds from sources, one-shots and streams through the mixer to the speakers. The test's
 * speakers list a voice for every sound started, in that order, and keep it after it stops, so
 * tests address voices by index. Changes to the mixer or a filter show in a voice's mix at once,
 * without a frame. How long a clip plays is counted in engine time, which the tests advance
 * themselves.
 */
#include "engine/audio/audio_source.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Audio : public test::EngineTest {
protected:
    AudioSource& Source(std::string_view fields) {
        return *Spawn(fmt::format("AudioSource: {{{}}}", fields)).Find<AudioSource>();
    }
};

TEST_F(Audio, EveryClipLoadsWithALength) {
    const std::vector<std::string> paths = runtime->Assets().List("", ".ogg");
    // Without any clip the loop below would pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) EXPECT_GT(AudioClip::Load(path).Length(), 0.02) << path;
    EXPECT_FLOAT_EQ(AudioClip::Load("Sounds/WindLoop").Length(), 2);
}

TEST_F(Audio, AnUnknownClipOrGroupIsReportedWithItsLine) {
    EXPECT_THAT([&] { Source("clip: Sounds/Nope"); }, ThrowsMessage<DataError>(HasSubstr(":1: there is no sound")));
    EXPECT_THAT([&] { Source("group: Nope"); }, ThrowsMessage<DataError>(HasSubstr(":1: the mixer has no group")));
}

TEST_F(Audio, AClipPlaysForItsLengthThroughHitchesButNotThroughAPause) {
    const AudioSource& once = Source("clip: Sounds/WindLoop, playOnEnable: true");
    const AudioSource& looping = Source("clip: Sounds/WindLoop, playOnEnable: true, loop: true");
    // A single frame of a whole second stands for a hitch and counts in full.
    runtime->RunFrame(1);

    runtime->SetPaused(true);
    EXPECT_TRUE(Speakers().paused);
    RunFor(5);
    runtime->SetPaused(false);
    EXPECT_FALSE(Speakers().paused);

    // The five paused seconds do not count: 1 + 0.95 is just short of the clip's two seconds, and
    // another 0.1 passes them.
    RunFor(0.95);
    EXPECT_TRUE(once.IsPlaying());
    RunFor(0.1);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_TRUE(Speakers().voices[1].loop);
}

TEST_F(Audio, ASourceRestartsAndEndsWithItsObjectWhileAOneShotRingsOn) {
    AudioSource& source = Source("clip: Sounds/Kick");
    source.Play();
    // Playing again stops the source's earlier voice, while a one-shot gets a voice of its own and
    // leaves the source's alone.
    source.Play();
    source.PlayOneShot(AudioClip::Load("Sounds/Win"));
    EXPECT_TRUE(Speakers().voices[0].stopped);
    EXPECT_FALSE(Speakers().voices[1].stopped);

    source.Object().SetActive(false);
    // Playing on an inactive object starts nothing, so the list still ends with "Win".
    // Deactivation stopped the source's voice but not the one-shot.
    source.Play();
    EXPECT_THAT(Speakers().Played(), ElementsAre("Kick", "Kick", "Win"));
    EXPECT_TRUE(Speakers().voices[1].stopped);
    EXPECT_FALSE(Speakers().voices[2].stopped);
}

TEST_F(Audio, AParameterMutesItsGroupAndThoseWithin) {
    for (const char* group : {"Music", "Effects", "GameRoom"}) {
        Source(fmt::format("clip: Sounds/Win, volume: 0.5, group: {}", group)).Play();
    }
    // The expected values follow the order of the sources above. GameRoom lies within Effects, so
    // muting Effects silences both.
    const std::pair<const char*, std::vector<bool>> cases[] = {
        {"MusicVolume", {false, true, true}},
        {"EffectsVolume", {true, false, false}},
        {"GREffectsVolume", {true, true, false}},
    };
    for (const auto& [parameter, expected] : cases) {
        // At -80 the gain must be exactly 0 and not merely tiny, since the check asks whether it
        // is above zero.
        AudioMixer::Current().SetParameter(parameter, -80);
        std::vector<bool> audible;
        for (const auto& voice : Speakers().voices) audible.push_back(voice.mix.gain > 0);
        EXPECT_EQ(audible, expected) << parameter;
        // Back to full volume, so that the next case shows the effect of its own parameter alone.
        AudioMixer::Current().SetParameter(parameter, 0);
    }

    AudioMixer::Current().SetParameter("EffectsVolume", -20);
    // A level of -20 dB is a factor of 0.1, times the source's volume of 0.5.
    EXPECT_FLOAT_EQ(Speakers().voices[2].mix.gain, 0.05F);
}

TEST_F(Audio, TheLowPassMufflesItsGroupWhileEnabled) {
    Source("clip: Music/KickOff, group: Music").Play();
    auto& filter = *Spawn("AudioLowPassFilter: {group: Music}").Find<AudioLowPassFilter>();
    filter.SetCutoffFrequency(1610);
    Source("clip: Sounds/Kick").Play();
    EXPECT_EQ(Speakers().voices[0].mix.lowPassCutoff, 1610);
    // The second source is not in the Music group, and 0 stands for no filter.
    EXPECT_EQ(Speakers().voices[1].mix.lowPassCutoff, 0);

    filter.SetEnabled(false);
    EXPECT_EQ(Speakers().voices[0].mix.lowPassCutoff, 0);
}

TEST_F(Audio, AStreamFollowsTheMixerUntilItIsDestroyed) {
    {
        AudioStream stream(48000, 2);
        // The stream stays open through a second with nothing queued and still accepts samples
        // afterwards.
        RunFor(1);
        stream.Queue(std::vector<float>(64));
        AudioMixer::Current().SetParameter("EffectsVolume", -80);
    }
    // The block above has destroyed the stream, but its voice can still be examined.
    const auto& voice = Speakers().voices.at(0);
    EXPECT_EQ(voice.samplesQueued, 64);
    EXPECT_EQ(voice.mix.gain, 0);
    EXPECT_TRUE(voice.stopped);
}

}  // namespace
}  // namespace engine
