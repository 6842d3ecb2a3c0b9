/*
 * Reads a controller in two passes over the same entries: the first puts each state's clip into
 * the set, the second reads the ways between the states. A state can therefore name one that is
 * written further down, or itself. Both lists are filled in written order, so one index stands for
 * a clip and for its state.
 */
#include "engine/animation/animator_controller.hpp"

namespace engine {
namespace {

std::size_t StateNamed(const Value& mention, const ClipSet& clips) {
    const Clip* clip = clips.Find(mention.Text());
    if (!clip) mention.Fail("there is no state '{}'", mention.Text());
    // The offset from the first clip is the clip's index, which is also the index into `states`.
    return clip - clips.Clips().data();
}

AnimatorController::State ReadState(const Value& written, const ClipSet& clips) {
    AnimatorController::State state;
    if (const auto loop = written.Find("loop")) Read(*loop, state.loop);
    if (const auto speed = written.Find("speed")) state.speed = ReadNonNegative(*speed);
    if (const auto trigger = written.Find("trigger")) Read(*trigger, state.trigger);
    if (const auto from = written.Find("from")) {
        if (state.trigger.empty()) from->Fail("'from' needs a trigger");
        for (const Value& name : from->Items()) state.from.push_back(StateNamed(name, clips));
    }
    if (const auto next = written.Find("next")) {
        if (state.loop) next->Fail("a state that loops never reaches its 'next'");
        state.next = StateNamed(*next, clips);
    }
    return state;
}

}  // namespace

void Read(const Value& value, AnimatorController& controller) {
    const std::vector<Value> states = value.Entries();
    if (states.empty()) value.Fail("an animator needs at least one state");
    // The names listed here are the ones `ReadState` takes; one missing from the list would fail
    // as an unknown field.
    for (const Value& state : states) controller.clips.Add(state, {"loop", "speed", "trigger", "from", "next"});
    for (const Value& state : states) controller.states.push_back(ReadState(state, controller.clips));
}

}  // namespace engine
