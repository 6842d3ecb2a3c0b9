#include "engine/render/texture.hpp"

#include <cstring>
#include <utility>

#include <fmt/core.h>

namespace engine {

std::shared_ptr<Texture> Texture::Create(glm::ivec2 size) {
    return std::make_shared<Texture>(size);
}

std::shared_ptr<Texture> Texture::Decode(std::string_view file) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(file);
    if (!bitmap) return nullptr;
    auto texture = Create(bitmap->size);
    texture->content = std::move(*bitmap);
    texture->changed = true;
    return texture;
}

Texture::Texture(glm::ivec2 size) : size(glm::clamp(size, 1, Bitmap::LARGEST_SIDE)) {}

void Texture::Write(std::span<const std::uint8_t> rgba) {
    if (content.pixels.empty()) content = Bitmap(size);
    if (rgba.size() != content.pixels.size() * sizeof(Pixel)) {
        throw std::invalid_argument(fmt::format("{} bytes are no picture of {} x {}", rgba.size(), size.x, size.y));
    }
    std::memcpy(content.pixels.data(), rgba.data(), rgba.size());
    changed = true;
}

platform::DisplayTexture* Texture::Shown(platform::Painter& painter) {
    if (std::exchange(changed, false)) {
        const auto use = pointFiltered ? platform::TextureUse::PointFilteredPicture : platform::TextureUse::Picture;
        if (!copy || targetSize != glm::ivec2()) copy = painter.CreateTexture(size, use);
        targetSize = {};
        copy->Write({{}, size}, content.pixels);
    }
    return copy.get();
}

platform::DisplayTexture& Texture::AsTarget(platform::Painter& painter, glm::ivec2 pixels) {
    if (targetSize != pixels) copy = painter.CreateTexture(pixels, platform::TextureUse::Target);
    targetSize = pixels;
    changed = false;
    return *copy;
}

}  // namespace engine
