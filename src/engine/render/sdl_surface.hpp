#pragma once

#include "engine/render/bitmap.hpp"

struct SDL_Surface;

namespace engine {

/// Frees `surface` and returns its picture; nothing when it is null.
std::optional<Bitmap> TakeSurface(SDL_Surface* surface);

}  // namespace engine
