/*
 * Keeps a flat list of groups and a table of running sounds, and turns both into a gain and a
 * cut-off for each voice of the sound output. The constructor flattens the layout asset into the
 * list, where a group's index is its AudioGroup. Play and OpenStream enter a sound in the table,
 * and a change to a group sends new mixes to every voice. BeginFrame counts the sounds down and
 * forgets those that have run out; AudioStream wraps one endless entry.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/scene/time.hpp"

namespace engine {
namespace {

constexpr std::string_view LAYOUT_PATH = "Audio/Mixer";
constexpr double ENDLESS = std::numeric_limits<double>::infinity();

// Every 20 decibels are a factor of ten, so -20 gives 0.1. At the muted level the result is
// exactly 0 instead of 0.0001.
float GainOf(float decibels) {
    return decibels <= AudioMixer::MUTED_DECIBELS ? 0 : std::pow(10.0F, decibels / 20);
}

std::size_t IndexOf(AudioGroup group) {
    return static_cast<std::size_t>(group);
}

}  // namespace

struct AudioMixer::GroupLayout {
    static void Describe(Schema<GroupLayout>& schema) {
        schema.Field("name", &GroupLayout::name)
            .Field("decibels", &GroupLayout::decibels)
            .Field("parameter", &GroupLayout::parameter)
            .Field("groups", &GroupLayout::groups);
    }

    std::string name;
    float decibels = 0;
    std::string parameter;
    std::vector<GroupLayout> groups;
};

struct AudioMixer::Layout {
    static void Describe(Schema<Layout>& schema) {
        schema.Field("master", &Layout::master).Field("defaultGroup", &Layout::defaultGroup);
    }

    GroupLayout master;
    std::string defaultGroup;
};

AudioMixer::AudioMixer(platform::SoundOutput& output) : output(output) {
    const Asset<Layout> layout = LoadAsset<Layout>(LAYOUT_PATH);
    // Master must be added first to get index 0, the value of AudioGroup::Master. It is its own
    // parent.
    AddGroup(layout->master, AudioGroup::Master);
    const std::optional<AudioGroup> group = FindGroup(layout->defaultGroup);
    if (!group) throw DataError(fmt::format("{} has no group '{}'", LAYOUT_PATH, layout->defaultGroup));
    defaultGroup = *group;
}

AudioMixer::~AudioMixer() {
    for (const auto& [id, sound] : sounds) output.Stop(sound.voice);
}

// Adds a group before the groups inside it. A master holding Music, which holds Intro, and then
// Effects gives indices 0 to 3 with parents 0, 0, 1 and 0.
void AudioMixer::AddGroup(const GroupLayout& layout, AudioGroup parent) {
    const AudioGroup added{groups.size()};
    groups.push_back({layout.name, parent, layout.decibels, layout.parameter});
    for (const GroupLayout& inner : layout.groups) AddGroup(inner, added);
}

std::optional<AudioGroup> AudioMixer::FindGroup(std::string_view name) const {
    const auto found = std::ranges::find(groups, name, &Group::name);
    if (found == groups.end()) return std::nullopt;
    return static_cast<AudioGroup>(found - groups.begin());
}

std::optional<std::size_t> AudioMixer::GroupExposing(std::string_view parameter) const {
    const auto found = std::ranges::find(groups, parameter, &Group::parameter);
    // Groups that expose nothing have an empty parameter, so an empty name would otherwise match
    // one of them.
    if (parameter.empty() || found == groups.end()) return std::nullopt;
    return found - groups.begin();
}

void AudioMixer::SetParameter(std::string_view name, float decibels) {
    const std::optional<std::size_t> index = GroupExposing(name);
    if (!index) return LogWarning("[SOUND] The mixer has no parameter '{}'", name);
    groups[*index].parameterDecibels = decibels;
    RemixAll();
}

std::optional<float> AudioMixer::Parameter(std::string_view name) const {
    const std::optional<std::size_t> index = GroupExposing(name);
    return index ? std::optional(groups[*index].parameterDecibels) : std::nullopt;
}

void AudioMixer::SetLowPass(AudioGroup group, float cutoff) {
    groups[IndexOf(group)].lowPassCutoff = cutoff;
    RemixAll();
}

// Recurses outwards until Master. Gains multiply, so two nested groups at -20 decibels give 0.1 *
// 0.1 = 0.01. The lowest cut-off above 0 wins: 1610 inside 5000 gives 1610, and 0 stands for none.
platform::VoiceMix AudioMixer::MixOf(AudioGroup group) const {
    const Group& own = groups[IndexOf(group)];
    platform::VoiceMix mix = group == AudioGroup::Master ? platform::VoiceMix{} : MixOf(own.parent);
    mix.gain *= GainOf(own.fixedDecibels) * GainOf(own.parameterDecibels);
    if (own.lowPassCutoff > 0 && (mix.lowPassCutoff == 0 || own.lowPassCutoff < mix.lowPassCutoff)) {
        mix.lowPassCutoff = own.lowPassCutoff;
    }
    return mix;
}

platform::VoiceMix AudioMixer::MixOf(const Sound& sound) const {
    platform::VoiceMix mix = MixOf(sound.group);
    mix.gain *= sound.volume;
    return mix;
}

void AudioMixer::RemixAll() {
    for (const auto& [id, sound] : sounds) output.SetMix(sound.voice, MixOf(sound));
}

SoundId AudioMixer::Play(const AudioClip& clip, AudioGroup group, float volume, bool loop) {
    if (!clip) return SoundId::None;
    // Infinity stays infinite however much BeginFrame subtracts, so a loop ends only through Stop.
    Sound sound{group, volume, loop ? ENDLESS : clip.Length()};
    sound.voice = output.Play(clip.File(), loop, MixOf(sound));
    return Add(sound);
}

SoundId AudioMixer::OpenStream(int sampleRate, int channels, AudioGroup group) {
    return Add({group, 1, ENDLESS, output.OpenStream(sampleRate, channels, MixOf(group))});
}

SoundId AudioMixer::Add(const Sound& sound) {
    // Counting up before use starts the ids at 1, as 0 is None. Ids are not reused, so an old one
    // cannot reach a newer sound.
    return sounds.emplace(SoundId{++soundsStarted}, sound).first->first;
}

void AudioMixer::Queue(SoundId id, std::span<const float> samples) {
    // Throws for an id that is not in the table. A stream's entry is endless and stays until its
    // AudioStream is destroyed.
    output.Queue(sounds.at(id).voice, samples);
}

void AudioMixer::SetVolume(SoundId id, float volume) {
    const auto found = sounds.find(id);
    if (found == sounds.end()) return;
    found->second.volume = volume;
    output.SetMix(found->second.voice, MixOf(found->second));
}

void AudioMixer::Stop(SoundId id) {
    // For None or an ended sound extract returns an empty node, and nothing happens.
    if (const auto stopped = sounds.extract(id)) output.Stop(stopped.mapped().voice);
}

// The mark is cleared as it is read, so only one frame after a pause or resume goes by
// Time::Delta.
void AudioMixer::BeginFrame() {
    // The speakers play on through a hitch, so this goes by real time; but they stood still during a pause.
    const double elapsed = std::exchange(frameSpansPause, false) ? Time::Delta() : Time::RealDelta();
    for (auto& [id, sound] : sounds) sound.secondsLeft -= elapsed;
    // Only the entry goes; the output is not told to stop the voice.
    std::erase_if(sounds, [](const auto& entry) { return entry.second.secondsLeft <= 0; });
}

void AudioMixer::OnPause(bool paused) {
    frameSpansPause = true;
    output.SetPaused(paused);
}

void Read(const Value& value, AudioGroup& group) {
    const std::optional<AudioGroup> found = AudioMixer::Current().FindGroup(value.Text());
    if (!found) value.Fail("the mixer has no group '{}'", value.Text());
    group = *found;
}

AudioStream::AudioStream(int sampleRate, int channels, AudioGroup group)
    : mixer(&AudioMixer::Current()), id(mixer->OpenStream(sampleRate, channels, group)) {}

AudioStream::~AudioStream() {
    // The mixer may be destroyed first, and its destructor has then stopped the voice already.
    if (mixer) mixer->Stop(id);
}

void AudioStream::Queue(std::span<const float> samples) {
    mixer->Queue(id, samples);
}

void AudioStream::SetVolume(float volume) {
    mixer->SetVolume(id, volume);
}

}  // namespace engine
