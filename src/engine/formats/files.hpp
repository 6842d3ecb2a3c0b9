#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

bool PathExists(const std::filesystem::path& path);

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Writes beside the file, syncs and renames, so that a crash leaves either the old content or the new. Makes missing
/// folders. A failure is logged and leaves the old file.
bool ReplaceFile(const std::filesystem::path& file, std::string_view content);

/// Disk space held in a file of zeros for the writes that must not fail for want of it.
class SpaceReserve {
public:
    /// It holds at least `least` bytes, where the disk has room for them.
    SpaceReserve(std::filesystem::path file, std::uintmax_t least) : file(std::move(file)), least(least) {}

    /// As `ReplaceFile`. When the disk is too full for the draft, the reserve makes way for it; then the reserve grows
    /// again to hold another draft of that size, if the disk has room.
    bool ReplaceFile(const std::filesystem::path& target, std::string_view content) const;
    /// Makes the reserve hold at least that many bytes; false when the disk has no room for them. It never shrinks.
    bool Hold(std::uintmax_t bytes) const;

private:
    std::filesystem::path file;
    std::uintmax_t least;
};

/// For tests: from now on, writes below `folder` fail for lack of space once the files there would take more than
/// `bytes`, in blocks of 4 KB as a disk counts them. No `bytes` lifts the limit.
void LimitSpaceForTests(const std::filesystem::path& folder, std::optional<std::uintmax_t> bytes);

/// Deletes, anywhere below the folder, the drafts of `ReplaceFile` that a program which has since died left behind.
/// The file each was meant for still holds its old content.
void RemoveLeftDrafts(const std::filesystem::path& folder);

/// Renames a file that cannot be decoded to "<name>.damaged" (".damaged2" and so on if that is taken) and logs it.
bool SetFileAside(const std::filesystem::path& file);

}  // namespace engine
