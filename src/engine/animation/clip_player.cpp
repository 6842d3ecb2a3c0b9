/*
 * Moves one clip along its time and works out a sample for each channel. `Play` picks the clip,
 * `Advance` moves its clock and reports the cues passed, and `Evaluate` builds the pose from the
 * rest pose, the tracks and the blend. The pose last evaluated is kept, as the next `Play` blends
 * from it.
 */
#include "engine/animation/clip_player.hpp"

namespace engine {
namespace {

// Sums of frame lengths fall a hair short of the times that are written in clips.
constexpr double TOLERANCE = 1e-5;

}  // namespace

// `this->rest` is needed because the parameter of the same name has been moved from by the time
// the poses are copied.
ClipPlayer::ClipPlayer(const ClipSet& set, std::vector<Sample> rest)
    : channels(set.Channels()), rest(std::move(rest)), pose(this->rest), previous(this->rest) {}

void ClipPlayer::Play(const Clip& next) {
    // This pose may itself be halfway through a blend, so interrupting one causes no jump.
    std::ranges::copy(pose, previous.begin());
    clip = &next;
    time = 0;
    nextCue = 0;
    fade = hasPose ? next.fade : 0;
    sincePlay = 0;
    ++playCount;
}

void ClipPlayer::Reset() {
    clip = nullptr;
    hasPose = false;
    ++playCount;
}

std::optional<float> ClipPlayer::Advance(float seconds, bool loop, Listener& listener) {
    if (!clip) return std::nullopt;

    // A listener may call `Play` or `Reset` during an event. The count shows that even when the
    // same clip was started again, and the step then stops, since its goal belonged to the earlier
    // play.
    const unsigned thisPlay = playCount;
    // The goal may lie past the end. At 0.5 of a looping 0.6 second clip, a step of 0.3 gives 0.8:
    // cues up to the end are raised, then the goal becomes 0.2 and cues are raised from the start
    // again.
    for (double goal = time + std::max(seconds, 0.0F);; goal = std::max(goal - clip->length, 0.0)) {
        while (nextCue < clip->cues.size() && clip->cues[nextCue].time <= goal + TOLERANCE) {
            const Clip::Cue& cue = clip->cues[nextCue++];
            time = cue.time;
            if (!listener.OnClipEvent(cue.event) || playCount != thisPlay) return std::nullopt;
        }
        if (goal + TOLERANCE < clip->length) {
            time = goal;
            return std::nullopt;
        }
        // Looping a clip of no length would never use up the goal, so it ends like one that does
        // not loop.
        if (!loop || clip->length <= TOLERANCE) {
            time = clip->length;
            return static_cast<float>(std::max(goal - time, 0.0));
        }
        nextCue = 0;
    }
}

std::span<const Sample> ClipPlayer::Evaluate() {
    std::ranges::copy(rest, pose.begin());
    if (!clip) return pose;

    for (const Clip::Track& track : clip->tracks) {
        const Property property = channels[track.channel].property;
        Sample& sample = pose[track.channel];
        if (Jumps(property)) {
            // Before the track's first key there is no value yet, and the rest sample stays.
            sample = track.curve.LatestAt(static_cast<float>(time + TOLERANCE)).value_or(sample);
            continue;
        }
        const Sample keyed = track.curve.At(static_cast<float>(time));
        if (track.relative) {
            // A rest scale of 2 stretched by 1.5 gives 3, while a rest angle of 30 turned by 10
            // gives 40.
            sample = property == Property::Scale ? sample * keyed : sample + keyed;
        } else {
            sample = keyed;
        }
    }
    if (sincePlay < fade) BlendFromPrevious();
    hasPose = true;
    return pose;
}

void ClipPlayer::BlendFromPrevious() {
    // The weight is the new clip's share: 0 right after `Play`, when the previous pose shows
    // unchanged. Properties that jump take the new value at once.
    const float weight = Eased(Ease::OutQuad, sincePlay / fade);
    for (std::size_t i = 0; i < pose.size(); ++i) {
        if (channels[i].property == Property::Angle) {
            pose[i].x = LerpAngle(pose[i].x, previous[i].x, 1 - weight);
        } else if (!Jumps(channels[i].property)) {
            pose[i] += (previous[i] - pose[i]) * (1 - weight);
        }
    }
}

}  // namespace engine
