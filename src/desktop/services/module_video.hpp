#pragma once

#include "platform/video.hpp"

namespace desktop {

/// Decodes with the module built from src/desktop_video, which it loads for the first video: FFmpeg brings well over a
/// hundred shared libraries, and most runs never need them.
class ModuleVideo final : public platform::Video {
public:
    explicit ModuleVideo(std::filesystem::path module) : module(std::move(module)) {}

    std::unique_ptr<platform::VideoStream> Open(const std::filesystem::path& file, glm::ivec2 pictureSize) override;

private:
    std::filesystem::path module;
    platform::Video* decoder = nullptr;
};

}  // namespace desktop
