/*
 * Makes a folder with a fresh name under the system's temporary one. Copying is barred, since two
 * owners would remove the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace desktop {

/// An empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "vorlak-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
        path = pattern;
    }
    ~TempFolder() {
        // Keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace desktop
