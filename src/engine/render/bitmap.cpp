/*
 * Turns PNG, JPEG and SVG data into bitmaps with colours multiplied by opacity, shrinks them and
 * writes them out as PNG. `Decode` first reads the stated size from the header and turns away what
 * is too large, before any pixels are decoded. `Load` wraps the data in a stream, and
 * `TakeSurface` converts what the decoder returns and frees it.
 */
#include "engine/render/bitmap.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/render/sdl_surface.hpp"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The length is given because the zeros inside would end an ordinary string. Width and height
// follow directly, at bytes 16 and 20.
constexpr std::string_view PNG_START{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view JPEG_START = "\xff\xd8";

std::optional<Bitmap> Load(std::string_view file, SDL_Surface* (*decode)(SDL_RWops*)) {
    const Stream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), &SDL_RWclose);
    return stream ? TakeSurface(decode(stream.get())) : std::nullopt;
}

/// Zero beyond the end of the file.
int BigEndian(std::string_view file, std::size_t at, std::size_t bytes) {
    if (at + bytes > file.size()) return 0;
    std::uint32_t value = 0;
    for (const char byte : file.substr(at, bytes)) value = value << 8U | static_cast<std::uint8_t>(byte);
    return static_cast<int>(value);
}

// Walks from segment to segment until one begins a frame, which holds marker, length, one byte of
// precision, height and then width. Beyond the end of the file the marker reads as zero, which
// ends the loop.
glm::ivec2 MeasureJpeg(std::string_view file) {
    constexpr int MARKER = 0xff;
    // The markers 0xc0 to 0xcf begin a frame, but for these, which hold tables.
    const auto beginsFrame = [](int kind) { return kind >> 4 == 0xc && kind != 0xc4 && kind != 0xc8 && kind != 0xcc; };
    const auto hasLength = [](int kind) { return kind >= 0xc0 && (kind < 0xd0 || kind > 0xd9); };

    for (std::size_t at = JPEG_START.size(); BigEndian(file, at, 1) == MARKER;) {
        const int kind = BigEndian(file, at + 1, 1);
        if (beginsFrame(kind)) return {BigEndian(file, at + 7, 2), BigEndian(file, at + 5, 2)};
        if (!hasLength(kind)) break;
        // Repeated 0xff bytes are padding, passed one at a time. Otherwise the length counts its
        // own two bytes but not the marker's, so a length of 16 moves on by 18.
        at += kind == MARKER ? 1 : 2 + BigEndian(file, at + 2, 2);
    }
    return {};
}

}  // namespace

std::optional<Bitmap> TakeSurface(SDL_Surface* surface) {
    Surface owned(surface, &SDL_FreeSurface);
    if (owned && (owned->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(surface))) {
        // The new surface is made before `reset` frees the old one. If that fails, `owned` becomes
        // null.
        owned.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!owned) return std::nullopt;

    Bitmap bitmap({owned->w, owned->h});
    for (int y = 0; y < owned->h; ++y) {
        // Rows may be padded, so each starts at a multiple of `pitch` rather than of the width.
        const auto* from = static_cast<const std::uint8_t*>(owned->pixels) + std::ptrdiff_t(y) * owned->pitch;
        for (int x = 0; x < owned->w; ++x, from += sizeof(Pixel)) {
            // Rounds to nearest: 200 at opacity 128 gives (25600 + 127) / 255 = 100.
            const auto scaled = [&](int i) { return std::uint8_t((from[i] * from[3] + UINT8_MAX / 2) / UINT8_MAX); };
            bitmap.At(x, y) = {scaled(0), scaled(1), scaled(2), from[3]};
        }
    }
    return bitmap;
}

std::optional<glm::ivec2> Bitmap::Measure(std::string_view file) {
    glm::ivec2 size{};
    if (file.starts_with(PNG_START)) {
        size = {BigEndian(file, PNG_START.size(), 4), BigEndian(file, PNG_START.size() + 4, 4)};
    } else if (file.starts_with(JPEG_START)) {
        size = MeasureJpeg(file);
    }
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

bool Bitmap::Fits(glm::ivec2 size, glm::ivec2 largest) {
    // 3000 by 1000 fits into 2000 by 4000, since long is held against long and short against
    // short.
    const auto [shorter, longer] = std::minmax(largest.x, largest.y);
    return std::max(size.x, size.y) <= longer && std::min(size.x, size.y) <= shorter;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file, glm::ivec2 largest) {
    const std::optional<glm::ivec2> size = Measure(file);
    if (!size || !Fits(*size, largest)) return std::nullopt;
    return Load(file, file.starts_with(PNG_START) ? &IMG_LoadPNG_RW : &IMG_LoadJPG_RW);
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg) {
    return Load(svg, &IMG_LoadSVG_RW);
}

Bitmap Bitmap::Shrunk(glm::ivec2 smaller) const {
    Bitmap result(smaller);
    for (int y = 0; y < smaller.y; ++y) {
        for (int x = 0; x < smaller.x; ++x) {
            const glm::ivec2 from = glm::ivec2(x, y) * size / smaller;
            // Shrinking 5 columns to 2 takes 0 to 1, then 2 to 4, without gap or overlap. The
            // maximum keeps at least one pixel, so the mean never divides by zero.
            const glm::ivec2 to = glm::max(glm::ivec2(x + 1, y + 1) * size / smaller, from + 1);
            for (std::size_t channel = 0; channel < sizeof(Pixel); ++channel) {
                std::int64_t sum = 0;
                for (int row = from.y; row < to.y; ++row) {
                    for (int column = from.x; column < to.x; ++column) sum += At(column, row)[channel];
                }
                result.At(x, y)[channel] = static_cast<std::uint8_t>(sum / (to.x - from.x) / (to.y - from.y));
            }
        }
    }
    return result;
}

void Bitmap::SavePng(const std::string& path) const {
    constexpr int BITS = 32;
    // SDL only reads the pixels, but has no surface of constant ones.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x, size.y, BITS,
                                                             size.x * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
                          &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
    }
}

}  // namespace engine
