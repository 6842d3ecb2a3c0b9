#pragma once

#include "engine/animation/clip.hpp"

namespace engine {

/// The states of an `Animator`, each a clip (see clip.hpp) with the ways into and out of it. It starts in the first.
///
///     Idle:
///       loop: true
///       tracks: {Head.turn: {0: 0, 0.5: 4, 1: 0}}
///     Throw:
///       trigger: Throw      # enters this state, or starts it over
///       from: [Idle]        # by default any state; elsewhere the trigger waits
///       next: Idle          # by default the last pose holds
///       speed: 1.5
///       events: {0.3: [ThrowHealthPack, Whoosh.Play], 0.6: [ThrowAnimationEnded]}
///       tracks: {Arm.turn: {0: 0, 0.2: -120, 0.35 OutBack: 70, 0.6: 0}}
///
/// Events are written like wired events. A target is the nearest object of that name below the animator's, a path of
/// such names and "..", or nothing for the animator's own object.
struct AnimatorController {
    struct State {
        bool loop = false;
        float speed = 1;
        std::string trigger;
        std::vector<std::size_t> from;
        std::optional<std::size_t> next;
    };

    ClipSet clips;
    /// In the order of the clips.
    std::vector<State> states;
};

void Read(const Value& value, AnimatorController& controller);

}  // namespace engine
