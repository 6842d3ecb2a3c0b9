/*
 * Runs a controller's states on a tree of scene objects. Binding resolves each channel to an
 * object and a property; the first advance records their values as the rest pose and enters state
 * 0. From then on each advance takes a trigger, moves the clip player, follows a finished state to
 * its successor and writes the changed values. Targets, channels and samples share one index, as
 * do states, clips and trigger flags.
 */
#include "engine/animation/animator.hpp"

namespace engine {
namespace {

// Searches level by level, so a child wins over a grandchild of the same name; `top` itself is not
// considered. The loop goes by index because the inserts may move the queue's storage.
SceneObject* NearestBelow(const SceneObject& top, std::string_view name) {
    std::vector<SceneObject*> queue(top.Children().begin(), top.Children().end());
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject* candidate = queue[i];
        if (candidate->Name() == name) return candidate;
        queue.insert(queue.end(), candidate->Children().begin(), candidate->Children().end());
    }
    return nullptr;
}

/// Finds the objects that a controller names, starting from the animator's.
class TargetLookup final : public ObjectLookup {
public:
    explicit TargetLookup(SceneObject& origin) : origin(origin) {}

    SceneObject& Find(std::string_view path, const Value& mention) const override {
        // The path "../Body/Arm" goes to the parent, then to the nearest Body below it, then to
        // the nearest Arm below that. An empty path stays at the origin.
        SceneObject* object = &origin;
        for (std::size_t begin = 0; begin < path.size();) {
            const std::size_t end = std::min(path.find('/', begin), path.size());
            const std::string_view name = path.substr(begin, end - begin);
            object = name == ".." ? object->Parent() : NearestBelow(*object, name);
            if (!object) mention.Fail("there is no object '{}' below '{}'", path, origin.Path());
            begin = end + 1;
        }
        return *object;
    }

private:
    SceneObject& origin;
};

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("controller", &Animator::rig)
        .Field("speed", &Animator::speed)
        .Operation("SetTrigger", &Animator::SetTrigger)
        .Require([](const Animator& animator) { return animator.rig.controller != nullptr; }, "it needs a controller");
}

void Animator::Rig::Bind(const Value& written) {
    *this = {.controller = written.As<Asset<AnimatorController>>()};
    if (!controller) return;

    const TargetLookup lookup(written.ObjectAt(""));
    // Targets are added in channel order, which `WritePose` relies on to match them with samples.
    for (const Channel& channel : controller->clips.Channels()) {
        SceneObject& object = lookup.Find(channel.target, channel.mention);
        targets.push_back({object, AnimatedProperty::Of(object, channel)});
    }
    for (const Value& event : controller->clips.Events()) Read(event.Among(lookup), events.emplace_back());
    triggered.resize(controller->states.size());
}

// Only marks the states that answer to the trigger; `TakeTrigger` enters one later. An empty name
// matches nothing and is logged, although states without a trigger have an empty one.
void Animator::SetTrigger(const std::string& trigger) {
    bool known = false;
    for (std::size_t i = 0; i < rig.triggered.size(); ++i) {
        if (!trigger.empty() && rig.controller->states[i].trigger == trigger) rig.triggered[i] = known = true;
    }
    if (!known) LogError("{}: the animator has no trigger '{}'", Object().Path(), trigger);
}

const std::string& Animator::State() const {
    return rig.controller->clips.Clips()[state].name;
}

void Animator::Advance(float seconds) {
    Begin();
    TakeTrigger();
    player->AdvanceFade(seconds);
    const std::optional<float> leftOver = RunState(seconds);
    // At most one such step is made per call; time left over from the second state is dropped.
    if (const auto next = rig.controller->states[state].next; leftOver && next) {
        // The next state blends in from where this one ended.
        player->Evaluate();
        Enter(*next);
        player->AdvanceFade(*leftOver);
        RunState(*leftOver);
    }
    WritePose();
}

void Animator::OnEnabled() {
    // Before the first advance there is nothing to restart, and `Begin` does the setup.
    if (!player) return;
    player->Reset();
    Enter(0);
    WritePose();
}

void Animator::OnDisabled() {
    // Triggers still waiting are forgotten, so they cannot fire when the animator is enabled
    // again.
    rig.triggered.assign(rig.triggered.size(), false);
}

bool Animator::OnClipEvent(std::size_t event) {
    Guard([&] { rig.events[event].Invoke(); });
    // Asked after the event has run, because the event itself may have stopped the animator.
    return IsRunning();
}

void Animator::Begin() {
    if (player) return;
    std::vector<Sample> rest;
    for (Target& target : rig.targets) {
        if (target.object) target.written = target.property.get();
        // A sample is added even for a removed object, or the later ones would shift onto the
        // wrong targets.
        rest.push_back(target.written);
    }
    player.emplace(rig.controller->clips, std::move(rest));
    Enter(0);
    // A trigger set before the first advance takes effect here, before the first pose is written.
    TakeTrigger();
    WritePose();
}

void Animator::Enter(std::size_t next) {
    state = next;
    player->Play(rig.controller->clips.Clips()[state]);
}

// The first marked state that may be entered from the present one wins; an empty `from` allows
// any. If states 1 and 2 share a trigger, but 1 needs state 0 and the present one is 3, then 2 is
// entered and both marks are cleared. Marks that cannot be used yet stay.
void Animator::TakeTrigger() {
    const auto& states = rig.controller->states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (!rig.triggered[i]) continue;
        if (!states[i].from.empty() && std::ranges::count(states[i].from, state) == 0) continue;
        for (std::size_t other = 0; other < states.size(); ++other) {
            if (states[other].trigger == states[i].trigger) rig.triggered[other] = false;
        }
        return Enter(i);
    }
}

std::optional<float> Animator::RunState(float seconds) {
    const AnimatorController::State& present = rig.controller->states[state];
    const float rate = speed * present.speed;
    const std::optional<float> leftOver = player->Advance(seconds * rate, present.loop, *this);
    // Turns clip time back into real time: at rate 2, 0.1 left in the clip is 0.05 seconds for the
    // next state. A rate of 0 or less gives nothing, which also avoids dividing by zero.
    return leftOver && rate > 0 ? std::optional(*leftOver / rate) : std::nullopt;
}

void Animator::WritePose() {
    const std::span<const Sample> pose = player->Evaluate();
    for (std::size_t i = 0; i < pose.size(); ++i) {
        // Only changes are written, which leaves a property that stands still free for other code.
        Target& target = rig.targets[i];
        // Compares with the value last written, not with what the property holds now. The new
        // value is recorded even if the object is gone.
        if (std::exchange(target.written, pose[i]) != pose[i] && target.object) target.property.set(pose[i]);
    }
}

}  // namespace engine
