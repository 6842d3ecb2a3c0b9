#include "engine/formats/files.hpp"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "engine/core/log.hpp"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::error_code WriteAndSync(const fs::path& path, std::string_view content) {
    const auto close = [](std::FILE* stream) { std::fclose(stream); };
    const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "wb"), close);
    const bool written = file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : std::error_code(errno, std::generic_category());
}

}  // namespace

bool PathExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return content;
}

bool ReplaceFile(const fs::path& file, std::string_view content) {
    // The process id keeps two running copies of the game from writing into the same draft.
    const fs::path draft = fmt::format("{}.{}.new", file.string(), getpid());
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (!error) error = WriteAndSync(draft, content);
    if (!error) fs::rename(draft, file, error);
    if (!error) return true;

    LogError("Cannot write {}: {}", file.string(), error.message());
    fs::remove(draft, error);
    return false;
}

bool SetFileAside(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; PathExists(aside); ++number) aside = fmt::format("{}.damaged{}", file.string(), number);

    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        LogError("{} cannot be decoded, nor set aside: {}", file.string(), error.message());
    } else {
        LogError("{} cannot be decoded and was set aside as {}", file.string(), aside.filename().string());
    }
    return !error;
}

}  // namespace engine
