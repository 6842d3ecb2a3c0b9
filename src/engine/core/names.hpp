#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of types and enumerators as the code spells them, taken from the compiler.
namespace engine {
namespace detail {

/// The template argument in a signature such as "auto F() [with T = game::Ball]".
constexpr std::string_view ArgumentIn(std::string_view signature) {
    signature.remove_prefix(signature.find("= ") + 2);
    return signature.substr(0, signature.find_first_of(";]"));
}

constexpr std::string_view Unqualified(std::string_view name) {
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

template <auto value>
constexpr std::string_view EnumeratorName() {
    const std::string_view name = ArgumentIn(__PRETTY_FUNCTION__);
    // A value without a name is spelled as a cast: "(Mode)7".
    return name.starts_with('(') && !name.starts_with("(anonymous") ? std::string_view() : Unqualified(name);
}

inline constexpr int LOWEST_ENUMERATOR = -1;
inline constexpr int ENUMERATOR_COUNT = 48;

template <class Enum>
inline constexpr auto ENUMERATOR_NAMES = []<int... index>(std::integer_sequence<int, index...>) {
    return std::array{EnumeratorName<static_cast<Enum>(index + LOWEST_ENUMERATOR)>()...};
}
(std::make_integer_sequence<int, ENUMERATOR_COUNT>());

}  // namespace detail

/// With its namespace: "game::Globals".
template <class T>
constexpr std::string_view FullTypeName() {
    return detail::ArgumentIn(__PRETTY_FUNCTION__);
}

template <class T>
constexpr std::string_view TypeName() {
    return detail::Unqualified(FullTypeName<T>());
}

/// The name of a scoped enumerator between -1 and 46; empty for any other value.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const long index = static_cast<long>(value) - detail::LOWEST_ENUMERATOR;
    return index >= 0 && index < detail::ENUMERATOR_COUNT ? detail::ENUMERATOR_NAMES<Enum>[index] : "";
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (int index = 0; index < detail::ENUMERATOR_COUNT && !name.empty(); ++index) {
        if (detail::ENUMERATOR_NAMES<Enum>[index] == name) return static_cast<Enum>(index + detail::LOWEST_ENUMERATOR);
    }
    return std::nullopt;
}

}  // namespace engine
