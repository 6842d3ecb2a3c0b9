/*
 * Draws textured triangles with SDL's renderer for callers whose colours are already multiplied by
 * their alpha. The constructor finds out whether the renderer can blend such colours; where it
 * cannot, textures and vertices are turned back to plain colours on their way in. A frame is a
 * Begin for each target with its Draw calls, then ReadScreen if wanted, then Present. The screen
 * area must be set before a Begin on the window, which takes its viewport from it.
 */
#include "desktop/sdl_painter.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/core.h>
#include <glm/common.hpp>

namespace desktop {
namespace {

using platform::Pixel;
using platform::PixelArea;

SDL_Rect ToRect(PixelArea area) {
    return {area.corner.x, area.corner.y, area.size.x, area.size.y};
}

// Divides the alpha out again: red 64 at alpha 128 becomes 127. Alpha 0 is left alone, as it
// cannot be divided by. A colour brighter than its alpha, such as 200 at 100, would give 510 and
// is held at 255.
Pixel PlainColor(Pixel pixel) {
    if (pixel[3] == 0) return pixel;
    const auto plain = [&](int i) { return std::uint8_t(std::min(pixel[i] * UINT8_MAX / pixel[3], UINT8_MAX)); };
    return {plain(0), plain(1), plain(2), pixel[3]};
}

// Adds the source as it is to what the alpha leaves of the target: 64 at alpha 128 over 100 gives
// about 114.
SDL_BlendMode MultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class SdlTexture final : public platform::DisplayTexture {
public:
    SdlTexture(SDL_Texture* created, platform::TextureUse use, bool isSoftware)
        : texture(created, &SDL_DestroyTexture), isSoftware(isSoftware) {
        if (!created) throw std::runtime_error(fmt::format("Cannot make a texture: {}", SDL_GetError()));
        const bool smooth = use != platform::TextureUse::PointFilteredPicture;
        SDL_SetTextureScaleMode(created, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(created, isSoftware ? SDL_BLENDMODE_BLEND : MultipliedBlend());
    }

    // The cast is unchecked, so only textures made by CreateTexture may be passed in.
    static SDL_Texture* Of(DisplayTexture& texture) { return static_cast<SdlTexture&>(texture).texture.get(); }

    void Write(PixelArea area, std::span<const Pixel> pixels) override {
        // Declared outside the branch because pixels may point into it until SDL has copied them.
        std::vector<Pixel> plain;
        if (isSoftware) {
            std::ranges::transform(pixels, std::back_inserter(plain), PlainColor);
            pixels = plain;
        }
        const SDL_Rect rect = ToRect(area);
        // The last argument is the length of a row in bytes, so rows must follow each other
        // without gaps.
        SDL_UpdateTexture(texture.get(), &rect, pixels.data(), area.size.x * int(sizeof(Pixel)));
    }

private:
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture;
    bool isSoftware;
};

}  // namespace

/// A fence after each presented frame; before the next is handed over, the one before it must be painted. A graphics
/// card is a frame behind at most, so this seldom waits there, while a driver that paints in software and is never
/// made to wait, as in an offscreen window, would otherwise keep every frame it has not painted yet.
class SdlPainter::FrameFence {
public:
    /// Null where the renderer does not draw with OpenGL or the driver has no fences.
    static std::unique_ptr<FrameFence> For(SDL_Renderer& renderer) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl") return nullptr;
        if (!SDL_GL_ExtensionSupported("GL_ARB_sync")) return nullptr;
        auto fence = std::unique_ptr<FrameFence>(new FrameFence());
        if (!fence->make || !fence->wait || !fence->remove) return nullptr;
        return fence;
    }

    ~FrameFence() {
        // An object that For gives up for lack of a function has no fence yet, so the missing
        // function is not called here.
        if (last) remove(last);
    }
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;

    /// Call after the frame has been handed over.
    void Presented() {
        // Stores the new fence and takes out the one before: after frame 3 is presented, the wait
        // is for frame 2. The first frame has nothing to wait for.
        const GLsync previous = std::exchange(last, make(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
        if (!previous) return;
        constexpr GLuint64 SECOND = 1'000'000'000;
        // Flushing makes sure the fence reaches the driver. The wait ends after a second at the
        // latest and its result is not used, so a stuck driver slows the game without stopping it.
        wait(previous, GL_SYNC_FLUSH_COMMANDS_BIT, SECOND);
        remove(previous);
    }

private:
    FrameFence()
        : make(reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"))),
          wait(reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"))),
          remove(reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"))) {}

    PFNGLFENCESYNCPROC make;
    PFNGLCLIENTWAITSYNCPROC wait;
    PFNGLDELETESYNCPROC remove;
    GLsync last = nullptr;
};

SdlPainter::SdlPainter(SDL_Window& window, bool waitForScreen)
    : renderer(SDL_CreateRenderer(&window, -1, waitForScreen ? SDL_RENDERER_PRESENTVSYNC : 0), &SDL_DestroyRenderer) {
    if (!renderer) throw std::runtime_error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
    // Serves as a test: SDL refuses a custom blend mode that the renderer does not support. The
    // next line takes the mode back, so that backgrounds replace what is there and do not mix with
    // it.
    isSoftware = SDL_SetRenderDrawBlendMode(renderer.get(), MultipliedBlend()) != 0;
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    fence = FrameFence::For(*renderer);
}

SdlPainter::~SdlPainter() = default;

// Counts pixels, which on a dense display are more than the window's own units.
glm::ivec2 SdlPainter::OutputSize() const {
    glm::ivec2 size{};
    SDL_GetWindowSizeInPixels(SDL_RenderGetWindow(renderer.get()), &size.x, &size.y);
    return size;
}

std::unique_ptr<platform::DisplayTexture> SdlPainter::CreateTexture(glm::ivec2 size, platform::TextureUse use) {
    const int access = use == platform::TextureUse::Target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    return std::make_unique<SdlTexture>(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y), use, isSoftware);
}

void SdlPainter::Begin(platform::DisplayTexture* target, Pixel background) {
    SDL_Renderer* const sdl = renderer.get();
    const auto setColor = [sdl](Pixel color) { SDL_SetRenderDrawColor(sdl, color[0], color[1], color[2], color[3]); };
    SDL_SetRenderTarget(sdl, target ? SdlTexture::Of(*target) : nullptr);
    // Draw leaves its last clip in place, which would otherwise cut off the background filled in
    // below.
    SDL_RenderSetClipRect(sdl, nullptr);

    // With bars the whole window is cleared to black, and the background then fills only the
    // viewport. Without them, or on a texture, one clear with the background is enough.
    const bool hasBars = !target && screenArea.size != OutputSize();
    setColor(hasBars ? Pixel{0, 0, 0, UINT8_MAX} : background);
    SDL_RenderClear(sdl);
    if (target) return;

    const SDL_Rect viewport = ToRect(screenArea);
    SDL_RenderSetViewport(sdl, &viewport);
    setColor(background);
    if (hasBars) SDL_RenderFillRect(sdl, nullptr);
}

// Needs at least one vertex, since the addresses given to SDL start from the first.
void SdlPainter::Draw(platform::DisplayTexture& texture, PixelArea clip, std::span<const platform::Vertex> vertices,
                      std::span<const int> indices) {
    if (isSoftware) {
        // The copy is kept in a member, so its memory is used again by later calls.
        plainVertices.assign(vertices.begin(), vertices.end());
        for (platform::Vertex& vertex : plainVertices) {
            vertex.color = PlainColor(vertex.color);
            // It cuts a rectangle's corner and size to whole pixels apart, which would open gaps between tiles.
            vertex.position = glm::round(vertex.position);
        }
        vertices = plainVertices;
    }
    const SDL_Rect clipRect = ToRect(clip);
    SDL_RenderSetClipRect(renderer.get(), &clipRect);

    // Position, colour and texture point lie together in each vertex; the stride takes SDL from
    // one vertex to the next.
    constexpr int STRIDE = sizeof(platform::Vertex);
    const platform::Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(renderer.get(), SdlTexture::Of(texture), &first.position.x, STRIDE,
                          reinterpret_cast<const SDL_Color*>(first.color.data()), STRIDE, &first.uv.x, STRIDE,
                          static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

// Call before Present, after which SDL no longer vouches for what the back buffer holds.
std::vector<Pixel> SdlPainter::ReadScreen() {
    std::vector<Pixel> pixels(std::size_t(screenArea.size.x) * screenArea.size.y);
    const SDL_Rect area = ToRect(screenArea);
    if (SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             area.w * int(sizeof(Pixel))) != 0) {
        throw std::runtime_error(fmt::format("Cannot read the screen: {}", SDL_GetError()));
    }
    // The alpha left by blending means nothing on a screen and would make a saved picture
    // see-through.
    for (Pixel& pixel : pixels) pixel[3] = UINT8_MAX;
    return pixels;
}

void SdlPainter::Present() {
    SDL_RenderPresent(renderer.get());
    if (fence) fence->Presented();
}

}  // namespace desktop
