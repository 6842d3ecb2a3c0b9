/*
 * Keeps a picture's pixels in memory and brings them to the display only when they are asked for.
 * `Write` and `FromBitmap` fill `content` and set `changed`; `Shown` uploads the pixels and clears
 * the flag. `AsTarget` uses the same `copy`, so the texture shows either its written pixels or
 * what was drawn into it, whichever came last.
 */
#include "engine/render/texture.hpp"

#include <cstring>
#include <utility>

#include <fmt/core.h>

#include "engine/core/log.hpp"
#include "engine/scene/runtime.hpp"
#include "platform/answers.hpp"
#include "platform/platform.hpp"
#include "platform/workers.hpp"

namespace engine {

std::shared_ptr<Texture> Texture::Create(glm::ivec2 size) {
    return std::make_shared<Texture>(size);
}

std::shared_ptr<Texture> Texture::Decode(std::string_view file) {
    return FromBitmap(Bitmap::Decode(file));
}

std::shared_ptr<Texture> Texture::FromBitmap(std::optional<Bitmap> bitmap) {
    if (!bitmap) return nullptr;
    auto texture = Create(bitmap->size);
    texture->content = std::move(*bitmap);
    texture->changed = true;
    return texture;
}

void Texture::DecodeLater(std::string file, glm::ivec2 largest, Callback<std::shared_ptr<Texture>> done) {
    platform::Platform& platform = CurrentPlatform();
    const std::optional<glm::ivec2> size = Bitmap::Measure(file);
    if (!size || !Bitmap::Fits(*size, largest)) {
        if (size) LogWarning("A picture of {} x {} is larger than a screen", size->x, size->y);
        // Posted rather than called here, so a refusal reaches `done` by way of the loop, as a
        // decoded picture does.
        platform.answers->Post(platform::Answer<>([done = std::move(done)] { done(nullptr); }));
        return;
    }
    // Shared, since the job may end after its owner has gone.
    auto decoded = std::make_shared<std::optional<Bitmap>>();
    auto job = [file = std::move(file), largest, decoded] { *decoded = Bitmap::Decode(file, largest); };
    auto deliver = [decoded, done = std::move(done)] { done(FromBitmap(std::move(*decoded))); };
    platform.workers->Run(std::move(job), std::move(deliver));
}

// A side of zero or less becomes 1, so `Size()` can differ from what was asked for.
Texture::Texture(glm::ivec2 size) : size(glm::clamp(size, 1, Bitmap::LARGEST_SIDE)) {}

void Texture::Write(std::span<const std::uint8_t> rgba) {
    // Memory for the pixels is taken at the first write, so a texture that is only drawn into
    // holds none.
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
        // A copy made for pictures is written again in place; one that was a target has to be
        // replaced.
        if (!copy || targetSize != glm::ivec2()) copy = painter.CreateTexture(size, use);
        targetSize = {};
        copy->Write({{}, size}, content.pixels);
    }
    return copy.get();
}

platform::DisplayTexture& Texture::AsTarget(platform::Painter& painter, glm::ivec2 pixels) {
    if (targetSize != pixels) copy = painter.CreateTexture(pixels, platform::TextureUse::Target);
    targetSize = pixels;
    // Drops a write that was not shown yet, or the next `Shown` would replace the target with it.
    changed = false;
    return *copy;
}

}  // namespace engine
