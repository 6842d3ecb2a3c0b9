#include "desktop/services/module_video.hpp"

#include <dlfcn.h>

#include "engine/core/log.hpp"

namespace desktop {
namespace {

// The module is never unloaded: its libraries keep state for the life of the process.
platform::Video* LoadDecoder(const std::filesystem::path& module) {
    void* library = dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = library ? dlsym(library, "VorlakVideoDecoder") : nullptr;
    if (entry) return reinterpret_cast<platform::Video* (*)()>(entry)();
    engine::LogError("Cannot load the video decoder: {}", dlerror());
    return nullptr;
}

}  // namespace

std::unique_ptr<platform::VideoStream> ModuleVideo::Open(const std::filesystem::path& file, glm::ivec2 pictureSize) {
    if (!decoder) decoder = LoadDecoder(module);
    return decoder ? decoder->Open(file, pictureSize) : nullptr;
}

}  // namespace desktop
