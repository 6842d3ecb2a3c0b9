#pragma once

#include <utility>

namespace engine {

/// Puts every `PerRun` back to its first value. The runtime does so when it ends.
void ResetPerRunValues();

namespace detail {

class PerRunBase {
public:
    PerRunBase(const PerRunBase&) = delete;
    PerRunBase& operator=(const PerRunBase&) = delete;

protected:
    PerRunBase() : next(std::exchange(first, this)) {}
    ~PerRunBase() = default;

private:
    friend void engine::ResetPerRunValues();
    virtual void Reset() = 0;

    static inline PerRunBase* first = nullptr;
    PerRunBase* next;
};

}  // namespace detail

/// A static variable that lasts for one run of the game, so that one process can start the game afresh many times:
/// `static inline PerRun<int> lastLevelID{-1};`. Only for variables with static storage.
template <class T>
class PerRun final : detail::PerRunBase {
public:
    PerRun() = default;
    explicit PerRun(T initial) : initial(initial), value(std::move(initial)) {}

    PerRun& operator=(T replacement) {
        value = std::move(replacement);
        return *this;
    }
    operator T&() { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    void Reset() override { value = initial; }

    const T initial{};
    T value{};
};

inline void ResetPerRunValues() {
    for (detail::PerRunBase* variable = detail::PerRunBase::first; variable; variable = variable->next) {
        variable->Reset();
    }
}

}  // namespace engine
