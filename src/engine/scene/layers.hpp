#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

class Value;

/// Sorts objects for physics and cameras. The names are listed in the asset "Settings/Layers".
enum class Layer : std::uint8_t { Default = 0 };

inline constexpr int LAYER_COUNT = 16;

/// Throws for a name that is not listed.
Layer LayerNamed(std::string_view name);

/// A set of layers; in a template, a list of names or `all`.
struct LayerMask {
    std::uint16_t bits = 0;

    static constexpr LayerMask All() { return {UINT16_MAX}; }
    static constexpr LayerMask Of(Layer layer) { return {static_cast<std::uint16_t>(1U << static_cast<int>(layer))}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {static_cast<std::uint16_t>(bits | other.bits)}; }
    constexpr LayerMask operator~() const { return {static_cast<std::uint16_t>(~bits)}; }
};

void Read(const Value& value, Layer& layer);
void Read(const Value& value, LayerMask& mask);

}  // namespace engine
