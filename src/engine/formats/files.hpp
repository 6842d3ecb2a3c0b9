#pragma once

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

/// Deletes, anywhere below the folder, the drafts of `ReplaceFile` that a program which has since died left behind.
/// The file each was meant for still holds its old content.
void RemoveLeftDrafts(const std::filesystem::path& folder);

/// Renames a file that cannot be decoded to "<name>.damaged" (".damaged2" and so on if that is taken) and logs it.
bool SetFileAside(const std::filesystem::path& file);

}  // namespace engine
