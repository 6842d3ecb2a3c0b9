#include "engine/formats/files.hpp"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.hpp"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr std::uintmax_t BLOCK = 4096;

std::uintmax_t InBlocks(std::uintmax_t bytes) {
    return (bytes + BLOCK - 1) / BLOCK * BLOCK;
}

struct SpaceLimit {
    fs::path folder;
    std::uintmax_t bytes = 0;
};

std::optional<SpaceLimit>& LimitForTests() {
    static std::optional<SpaceLimit> limit;
    return limit;
}

/// Whether the test's limit leaves room for `path` to hold `bytes` (whatever it holds now).
bool HasRoom(const fs::path& path, std::uintmax_t bytes) {
    const std::optional<SpaceLimit>& limit = LimitForTests();
    if (!limit || !fs::path(path).lexically_normal().string().starts_with(limit->folder.string())) return true;
    std::uintmax_t used = InBlocks(bytes);
    std::error_code error;
    for (fs::recursive_directory_iterator entry(limit->folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error) && entry->path() != path) used += InBlocks(entry->file_size(error));
    }
    return used <= limit->bytes;
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

bool IsFull(const std::error_code& error) {
    return error == std::errc::no_space_on_device || error.value() == EDQUOT;
}

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* stream) { std::fclose(stream); })>;

std::error_code WriteAndSync(const fs::path& path, std::string_view content) {
    if (!HasRoom(path, content.size())) return std::make_error_code(std::errc::no_space_on_device);
    const File file(std::fopen(path.c_str(), "wb"));
    const bool written = file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : LastError();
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

/// Leaves no draft behind when it fails.
std::error_code Replace(const fs::path& file, std::string_view content) {
    // The process id keeps two running copies of the game from writing into the same draft.
    const fs::path draft = DraftName(file, getpid());
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (!error) error = WriteAndSync(draft, content);
    if (!error) fs::rename(draft, file, error);
    if (error) {
        std::error_code ignored;
        fs::remove(draft, ignored);
    }
    return error;
}

bool Logged(const fs::path& file, const std::error_code& error) {
    if (error) LogError("Cannot write {}: {}", file.string(), error.message());
    return !error;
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
    return Logged(file, Replace(file, content));
}

bool SpaceReserve::ReplaceFile(const fs::path& target, std::string_view content) const {
    std::error_code error = Replace(target, content);
    std::error_code ignored;
    if (IsFull(error) && fs::remove(file, ignored)) {
        LogWarning("The disk is full: the space kept for {} is used", target.filename().string());
        error = Replace(target, content);
    }
    // Room for the next draft of this size matters more than the rest of the reserve.
    const std::uintmax_t next = InBlocks(content.size()) + BLOCK;
    if (!Hold(std::max(least, next))) Hold(next);
    return Logged(target, error);
}

bool SpaceReserve::Hold(std::uintmax_t bytes) const {
    std::error_code error;
    const std::uintmax_t held = PathExists(file) ? fs::file_size(file, error) : 0;
    if (error) return false;
    if (held >= bytes) return true;
    if (!HasRoom(file, bytes)) return false;

    // Zeros that are written take blocks of the disk, where a file that is only made longer would not.
    const int stream = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (stream < 0) return false;
    const std::string zeros(bytes - held, '\0');
    bool written = true;
    for (std::size_t done = 0; written && done < zeros.size();) {
        const ssize_t wrote = pwrite(stream, zeros.data() + done, zeros.size() - done, static_cast<off_t>(held + done));
        written = wrote > 0;
        if (written) done += static_cast<std::size_t>(wrote);
    }
    // All or nothing, so that a reserve that cannot grow does not take the last of the disk from every other file.
    if (!written && ftruncate(stream, static_cast<off_t>(held)) != 0) LogError("Cannot shorten {}", file.string());
    close(stream);
    if (!written && held == 0) fs::remove(file, error);
    return written;
}

void LimitSpaceForTests(const fs::path& folder, std::optional<std::uintmax_t> bytes) {
    if (bytes) {
        LimitForTests() = SpaceLimit{folder.lexically_normal(), *bytes};
    } else {
        LimitForTests().reset();
    }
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
