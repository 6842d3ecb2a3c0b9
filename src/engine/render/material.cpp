/*
 * Registers a material's fields with the schema and keeps its named numbers, where a missing name
 * reads as the caller's fallback and setting one adds or replaces it.
 */
#include "engine/render/material.hpp"

namespace engine {

void Material::Describe(Schema<Material>& schema) {
    schema.Field("color", &Material::color)
        .Field("scroll", &Material::scroll)
        .Field("flicker", &Material::flicker)
        .Field("floats", &Material::floats);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const auto found = floats.find(name);
    return found == floats.end() ? fallback : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    floats[std::string(name)] = value;
}

}  // namespace engine
