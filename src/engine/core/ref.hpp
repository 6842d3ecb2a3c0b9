#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/core/names.hpp"

namespace engine {

/// Something that a `Ref` can point at and that can own event handlers.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable() = default;
    ~Referable() = default;

    /// Empties every `Ref` to this object ahead of its destructor.
    void Expire() { life.reset(); }
    bool HasExpired() const { return !life; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<void> life = std::make_shared<char>();
};

namespace detail {
[[noreturn]] void ThrowEmptyRef(std::string_view type);
}

/// A pointer that does not own, and reads empty once its target is destroyed. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target) {
        if (target) life = static_cast<const Referable*>(target)->life;
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : target(other.Get()), life(other.life) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    explicit operator bool() const { return !life.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life.expired()) detail::ThrowEmptyRef(TypeName<T>());
        return *target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    std::weak_ptr<void> life;
};

}  // namespace engine
