#include "house_ads/web/zip_archive.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include <fmt/core.h>
#include <zip.h>

#include "engine/formats/files.hpp"

namespace QuarlowAdsManager {
namespace fs = std::filesystem;
namespace {

constexpr zip_int64_t MOST_ENTRIES = 4096;
constexpr zip_uint64_t MOST_UNPACKED_BYTES = zip_uint64_t{256} << 20;

void Require(bool holds, std::string_view problem) {
    if (!holds) throw std::runtime_error(fmt::format("Cannot unpack the archive: {}", problem));
}

bool StaysInside(const fs::path& entry) {
    return entry.is_relative() && std::find(entry.begin(), entry.end(), "..") == entry.end();
}

/// Folders are left out: they are made with the files in them.
std::vector<zip_stat_t> ListFiles(zip_t& zip) {
    const zip_int64_t count = zip_get_num_entries(&zip, 0);
    Require(count <= MOST_ENTRIES, "it has too many entries");

    std::vector<zip_stat_t> files;
    zip_uint64_t room = MOST_UNPACKED_BYTES;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        Require(zip_stat_index(&zip, index, 0, &entry) == 0, "it is damaged");
        Require(StaysInside(entry.name), "an entry lies outside its folder");
        Require(entry.size <= room, "it is too large");
        room -= entry.size;
        if (fs::path(entry.name).has_filename()) files.push_back(entry);
    }
    return files;
}

std::string ReadEntry(zip_t& zip, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(&zip, entry.index, 0), &zip_fclose);
    // Asking for one byte more reaches the end, where the checksum is tested, and finds out a size that lies.
    std::string content(entry.size + 1, '\0');
    Require(file && zip_fread(file.get(), content.data(), content.size()) == static_cast<zip_int64_t>(entry.size) &&
                zip_fread(file.get(), &content.back(), 1) == 0,
            "it is damaged");
    content.pop_back();
    return content;
}

}  // namespace

void UnpackZip(const fs::path& archive, const fs::path& folder) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(archive.c_str(), ZIP_RDONLY, nullptr),
                                                             &zip_discard);
    Require(zip != nullptr, "it is no zip file");
    // A link becomes a plain file that holds its target's name, so no later entry can be led out through it.
    for (const zip_stat_t& entry : ListFiles(*zip)) {
        Require(engine::ReplaceFile(folder / entry.name, ReadEntry(*zip, entry)), "a file cannot be written");
    }
}

}  // namespace QuarlowAdsManager
