/*
 * Translates layer names into layers and masks. A name's position in the settings list is its
 * number, and both the throwing lookups and the template readers go through `FindLayer`.
 */
#include "engine/scene/layers.hpp"

#include "engine/core/per_run.hpp"
#include "engine/scene/resources.hpp"

namespace engine {
namespace {

std::optional<Layer> FindLayer(std::string_view name) {
    static PerRun<Asset<std::vector<std::string>>> names;
    if (!*names) names = LoadAsset<std::vector<std::string>>("Settings/Layers");

    const auto number = std::ranges::find(**names, name) - (*names)->begin();
    // Entries past the sixteenth count as unknown, because a mask has 16 bits: position 15 gives
    // bit 0x8000, position 16 is refused.
    if (number == std::ssize(**names) || number >= LAYER_COUNT) return std::nullopt;
    return static_cast<Layer>(number);
}

}  // namespace

Layer LayerNamed(std::string_view name) {
    if (const auto layer = FindLayer(name)) return *layer;
    throw DataError(fmt::format("unknown layer '{}'", name));
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Of(LayerNamed(name));
    return mask;
}

void Read(const Value& value, Layer& layer) {
    const auto found = FindLayer(value.Text());
    if (!found) value.Fail("unknown layer '{}'", value.Text());
    layer = *found;
}

void Read(const Value& value, LayerMask& mask) {
    if (value.IsScalar() && value.Text() == "all") {
        mask = LayerMask::All();
        return;
    }
    // Cleared first, so that a list replaces the earlier mask instead of adding to it.
    mask = {};
    for (const Value& item : value.Items()) mask = mask | LayerMask::Of(item.As<Layer>());
}

}  // namespace engine
