#pragma once

#include <filesystem>

#include "mastering.hpp"

namespace sounds {

/// Encodes as Ogg Vorbis; `quality` runs from 0 (smallest) to 1. Throws when the file cannot be written.
void WriteOgg(const std::filesystem::path& file, const Channels& channels, float quality);

}  // namespace sounds
