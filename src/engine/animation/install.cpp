/*
 * Registers the animation components and adds the system that advances the running ones by the
 * frame's game time.
 */
#include "engine/animation/install.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/search.hpp"

namespace engine {
namespace {

class AnimationSystem final : public System {
    // Animators go first, so a skeleton animation that one of them starts or changes through an
    // event already moves on with it in this frame.
    void Animate() override {
        AdvanceAll<Animator>();
        AdvanceAll<SkeletonAnimation>();
    }

    template <class Animated>
    static void AdvanceAll() {
        ForEachRunning<Animated>([](Animated& animated) { animated.Guard([&] { animated.Advance(Time::Delta()); }); });
    }
};

}  // namespace

void InstallAnimation(Runtime& runtime) {
    runtime.Registry().Add<Animator, SkeletonAnimation, BoneFollower>();
    runtime.AddSystem<AnimationSystem>();
}

}  // namespace engine
