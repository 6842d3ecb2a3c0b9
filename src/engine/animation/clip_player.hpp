#pragma once

#include "engine/animation/clip.hpp"

namespace engine {

/// Plays the clips of one set into a pose: one sample for each channel. It allocates only when it is made.
class ClipPlayer {
public:
    /// Hears of each event when the clip stands exactly on it, and may play another clip.
    class Listener {
    public:
        /// Returns whether the clip is to run on for the rest of this step.
        virtual bool OnClipEvent(std::size_t event) = 0;

    protected:
        ~Listener() = default;
    };

    /// `set` must outlive the player; `rest` has a sample for each of its channels.
    ClipPlayer(const ClipSet& set, std::vector<Sample> rest);

    /// Starts `next` from its beginning. It blends in from the last evaluated pose, if there is one.
    void Play(const Clip& next);
    /// Forgets the clip and the pose, so that the next clip shows at once.
    void Reset();

    /// Moves the clip on. Returns the seconds left over once a clip that does not loop has ended.
    std::optional<float> Advance(float seconds, bool loop, Listener& listener);
    /// Moves the blend on. It has a clock of its own, so a frozen clip still takes its pose.
    void AdvanceFade(float seconds) { sincePlay += seconds; }
    std::span<const Sample> Evaluate();

    const Clip* Current() const { return clip; }

private:
    void BlendFromPrevious();

    std::span<const Channel> channels;
    std::vector<Sample> rest;
    std::vector<Sample> pose;
    std::vector<Sample> previous;

    const Clip* clip = nullptr;
    double time = 0;
    std::size_t nextCue = 0;
    float fade = 0;
    float sincePlay = 0;
    bool hasPose = false;
    unsigned playCount = 0;
};

}  // namespace engine
