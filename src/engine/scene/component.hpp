#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/event.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/routine.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/schema.hpp"
#include "engine/scene/time.hpp"
#include "engine/scene/tween.hpp"

namespace engine {

class Collider;
struct Contact;

/// A piece of behaviour on a scene object. Constructors do nothing but set defaults: work begins in `OnCreated`, when
/// every field and reference of the template is set. What a hook throws is logged, and the game goes on.
class Component : public Referable {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *object; }

    /// Its own switch; in a template, the field `enabled`.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between `OnEnabled` and `OnDisabled`: enabled, and on an active object.
    bool IsRunning() const { return running; }
    /// Takes this component off its object at the end of the frame.
    void Remove();

    /// Runs `routine` up to its first wait. It stops when the object is deactivated, and does not start on an inactive
    /// one.
    TaskHandle Start(Routine routine);
    void StopRoutines() { StopTasks(Task::Kind::Routine); }

    /// Calls a member function or a lambda after that much game time, even if the object is inactive by then.
    template <class Handler>
    TaskHandle CallAfter(float seconds, Handler handler) {
        return Delay(seconds, Callback<>(this, std::move(handler)));
    }
    void CancelDelayedCalls() { StopTasks(Task::Kind::DelayedCall); }

    /// Runs a number, a vector or a colour from one value to another and hands each to a member function or a lambda:
    /// `Tween(0, 1, {.time = 0.4F, .ease = Ease::Linear}, &Panel::SetAlpha).OnComplete(&Panel::OnShown)`.
    template <class Step>
    TweenHandle Tween(float from, float to, const TweenOptions& options, Step step) {
        return TweenBetween(from, to, options, std::move(step));
    }
    template <class T, class Step>
    requires(!std::is_arithmetic_v<T>) TweenHandle
        Tween(T from, std::type_identity_t<T> to, const TweenOptions& options, Step step) {
        return TweenBetween(from, to, options, std::move(step));
    }

    /// Runs `work` and logs what it throws under this object's name.
    template <class Work>
    void Guard(Work&& work) const {
        try {
            work();
        } catch (const std::exception& failure) {
            ReportFailure(failure);
        }
    }
    void ReportFailure(const std::exception& failure) const;

    /// Whether its class has contact hooks of its own. Physics does not follow a contact that no component hears.
    bool HearsContacts() const { return hearsContacts; }
    // Physics calls these after its step, on the running components of a collider's object and of its body's.
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    /// Once, when the object is first active; also on a disabled component.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before its first physics step or frame, and never inside the call that instantiated it.
    virtual void OnFirstFrame() {}
    virtual void OnDisabled() {}
    /// Only after `OnCreated`. Ancestors and earlier components may be gone already.
    virtual void OnDestroyed() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class Blueprint;
    template <class T, class... Args>
    friend std::unique_ptr<T> MakeComponent(Args&&... args);

    enum class Stage { Built, Creating, Created, Destroying };

    // A component that does not override one of these leaves that hook's list after the first call.
    virtual void OnPhysicsStep() { wantsPhysicsStep = false; }
    virtual void OnFrame() { wantsFrame = false; }
    /// After all `OnFrame`s, routines, tweens and animations.
    virtual void OnLateFrame() { wantsLateFrame = false; }

    template <class T, class Step>
    TweenHandle TweenBetween(T from, T to, const TweenOptions& options, Step step) {
        return AddTween(options, [this, from, to, step = std::move(step)](float t) {
            const T value = Lerp(from, to, t);
            detail::InvokeHandler(*this, step, value);
        });
    }
    TweenHandle AddTween(const TweenOptions& options, std::function<void(float)> step);
    TaskHandle Delay(float seconds, Callback<> callback);
    void StopTasks(Task::Kind kind);

    /// Runs whichever of the created, enabled and disabled hooks are due.
    void Refresh();
    void BeginDestruction();
    void FinishDestruction();

    SceneObject* object = nullptr;
    Stage stage = Stage::Built;
    bool enabled = true;
    bool running = false;
    bool hadFirstFrame = false;
    bool wantsPhysicsStep = true;
    bool wantsFrame = true;
    bool wantsLateFrame = true;
    bool hearsContacts = true;
};

/// Whether `T`, or a class between it and `Component`, has contact hooks of its own. A hook that is out of sight here
/// counts as one.
template <class T>
constexpr bool HAS_CONTACT_HOOKS = !requires {
    requires std::is_same_v<decltype(&T::OnContactBegin), void (Component::*)(const Contact&)> &&
        std::is_same_v<decltype(&T::OnContactStay), void (Component::*)(const Contact&)> &&
        std::is_same_v<decltype(&T::OnContactEnd), void (Component::*)(const Contact&)>;
};

/// How every component is made: it learns here whether it hears contacts.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->hearsContacts = HAS_CONTACT_HOOKS<T>;
    return component;
}

namespace detail {

/// Whether `component` is of the class `T` or of one derived from it. Each class is asked once: a scene holds many
/// components of few classes, and a cast that fails walks all of a class's bases.
template <class T>
bool IsOfClass(const Component& component) {
    // A few recent answers sit in front of the full table, which is a good deal slower to ask.
    struct Answer {
        const std::type_info* type = nullptr;
        bool is = false;
    };
    constexpr int RECENT_BITS = 6;
    constexpr std::uint64_t SPREAD = 0x9E3779B97F4A7C15;
    // Components live on the game's thread alone. Kept per thread, these would take a kilobyte of every thread's stack
    // for each class asked about, some 13 MB in all with the drawing driver's threads.
    static std::array<Answer, std::size_t{1} << RECENT_BITS> recent;
    static std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(component);
    // The descriptions of classes lie side by side in memory, so their addresses are spread before they pick a slot.
    Answer& slot = recent[(reinterpret_cast<std::uintptr_t>(type) * SPREAD) >> (64 - RECENT_BITS)];
    if (slot.type == type) return slot.is;
    auto found = known.find(type);
    if (found == known.end()) found = known.emplace(type, dynamic_cast<const T*>(&component) != nullptr).first;
    slot = {type, found->second};
    return slot.is;
}

}  // namespace detail

/// Whether `component` is of the class `T` or of one derived from it.
template <class T>
bool IsA(const Component& component) {
    if constexpr (std::is_same_v<T, Component>) {
        return true;
    } else {
        return detail::IsOfClass<T>(component);
    }
}

template <class T>
void Read(const Value& value, Ref<T>& reference) {
    const auto object = value.As<Ref<SceneObject>>();
    reference = object ? object->template Find<T>() : nullptr;
    if (object && !reference) value.Fail("'{}' has no {}", value.Text(), TypeName<T>());
}

}  // namespace engine
