#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/core/callback.hpp"
#include "engine/scene/value.hpp"

namespace engine {

class Component;

/// How an operation's arguments are kept and handed over: objects by reference, all else by value.
template <class... Args>
using ArgumentPack =
    std::tuple<std::conditional_t<std::is_reference_v<Args> && !std::is_const_v<std::remove_reference_t<Args>>, Args,
                                  std::decay_t<Args>>...>;

/// What templates may set and call on one class.
struct Description {
    struct Field {
        std::string_view name;
        std::function<void(void* target, const Value&)> read;
    };
    struct Operation {
        std::string_view name;
        /// The type of its `ArgumentPack`.
        const std::type_info* arguments;
        std::function<void(Component&, const void* pack)> call;
        /// Reads a constant pack; null when the arguments are not of a kind that a file can give.
        std::shared_ptr<const void> (*readArguments)(const Value&);

        bool TakesArguments() const { return *arguments != typeid(ArgumentPack<>); }
    };
    struct Requirement {
        std::string_view problem;
        std::function<bool(void* target)> holds;
    };

    /// Fails at `mention`, listing the known fields, when there is none of that name.
    const Field& FieldNamed(std::string_view name, const Value& mention) const;
    const Operation* FindOperation(std::string_view name) const;
    void CheckRequirements(void* target, const Value& mention) const;
    void ReadRecord(void* target, const Value& value) const;

    std::string_view className;
    std::vector<Field> fields;
    std::vector<Operation> operations;
    std::vector<Requirement> requirements;
};

/// The argument of `static void Describe(Schema<T>&)`, in which a component or a plain record lists what templates may
/// set and call. A derived component without a `Describe` of its own has its base's.
template <class T>
class Schema {
public:
    explicit Schema(Description& description) : description(description) {}

    template <class Member, class Class>
    Schema& Field(std::string_view name, Member Class::*member) {
        description.fields.push_back(
            {name, [member](void* target, const Value& value) { Read(value, Self(target).*member); }});
        return *this;
    }

    /// Lets wired events and animation events call `method`. One that returns a `Routine` is started.
    template <class Result, class Class, class... Args>
    Schema& Operation(std::string_view name, Result (Class::*method)(Args...)) {
        return AddOperation<ArgumentPack<Args...>>(name, method);
    }
    template <class Result, class Class, class... Args>
    Schema& Operation(std::string_view name, Result (Class::*method)(Args...) const) {
        return AddOperation<ArgumentPack<Args...>>(name, method);
    }

    /// Refuses a template, with `problem`, unless `condition(const T&)` holds once the fields are set.
    template <class Condition>
    Schema& Require(Condition condition, std::string_view problem) {
        description.requirements.push_back(
            {problem, [condition](void* target) -> bool { return std::invoke(condition, Self(target)); }});
        return *this;
    }

    /// Takes over all that a base component describes.
    template <class Base>
    Schema& Extends() {
        static_assert(std::is_base_of_v<Component, Base> && std::is_base_of_v<Base, T>);
        Run(&Base::Describe);
        return *this;
    }

    /// The description of `T`, made on first use.
    static const Description& Of() {
        static const Description made = [] {
            Description description{.className = TypeName<T>()};
            if constexpr (requires { &T::Describe; }) Schema(description).Run(&T::Describe);
            return description;
        }();
        return made;
    }

private:
    // A component travels as `Component*`, so that what its base describes serves it unchanged.
    static T& Self(void* target) {
        using Root = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;
        return static_cast<T&>(*static_cast<Root*>(target));
    }

    template <class Described>
    void Run(void (*describe)(Schema<Described>&)) {
        Schema<Described> schema(description);
        describe(schema);
    }

    template <class Pack, class Method>
    Schema& AddOperation(std::string_view name, Method method) {
        const auto call = [method](Component& target, const void* pack) {
            std::apply([&](auto&... args) { detail::CallHandler(Self(&target), method, args...); },
                       *static_cast<const Pack*>(pack));
        };
        description.operations.push_back({name, &typeid(Pack), call, ReaderOf(static_cast<Pack*>(nullptr))});
        return *this;
    }

    template <class... Args>
    static auto ReaderOf(std::tuple<Args...>*) -> std::shared_ptr<const void> (*)(const Value&) {
        if constexpr (sizeof...(Args) > 0 && (!std::is_reference_v<Args> && ...) &&
                      requires(const Value& value, Args&... args) { (Read(value, args), ...); }) {
            return [](const Value& value) -> std::shared_ptr<const void> {
                auto pack = std::make_shared<std::tuple<Args...>>();
                const auto items = sizeof...(Args) == 1 ? std::vector{value} : value.Items(sizeof...(Args));
                std::apply([item = items.begin()](auto&... args) mutable { (Read(*item++, args), ...); }, *pack);
                return pack;
            };
        } else {
            return nullptr;
        }
    }

    Description& description;
};

template <class T>
concept Record = !std::is_base_of_v<Component, T> && requires(Schema<T> & schema) {
    T::Describe(schema);
};

/// Sets the fields that `value` names and leaves the others as they are.
template <Record T>
void Read(const Value& value, T& record) {
    Schema<T>::Of().ReadRecord(&record, value);
}

}  // namespace engine
