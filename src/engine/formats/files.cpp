#include "engine/formats/files.hpp"

#include <cerrno>
#include <charconv>
#include <csignal>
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

/// An ending of our own, so that clearing drafts from a data folder that holds other things touches nothing else.
constexpr std::string_view DRAFT_ENDING = ".vorlak-draft";

std::string DraftName(const fs::path& file, pid_t writer) {
    return fmt::format("{}.{}{}", file.string(), writer, DRAFT_ENDING);
}

/// The process that wrote a draft, read from its name; nothing for a file that is not one.
std::optional<pid_t> WriterOfDraft(const std::string& name) {
    if (!name.ends_with(DRAFT_ENDING)) return std::nullopt;
    const std::string_view rest = std::string_view(name).substr(0, name.size() - DRAFT_ENDING.size());
    const std::size_t dot = rest.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    pid_t writer = 0;
    const auto [end, error] = std::from_chars(rest.data() + dot + 1, rest.data() + rest.size(), writer);
    if (error != std::errc() || end != rest.data() + rest.size() || writer <= 0) return std::nullopt;
    return writer;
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
    const fs::path draft = DraftName(file, getpid());
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (!error) error = WriteAndSync(draft, content);
    if (!error) fs::rename(draft, file, error);
    if (!error) return true;

    LogError("Cannot write {}: {}", file.string(), error.message());
    fs::remove(draft, error);
    return false;
}

void RemoveLeftDrafts(const fs::path& folder) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        if (!entry->is_regular_file(error)) continue;
        const std::optional<pid_t> writer = WriterOfDraft(entry->path().filename().string());
        // A copy of the game that still runs may be about to rename its draft.
        if (!writer || kill(*writer, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        fs::remove(entry->path(), ignored);
    }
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
