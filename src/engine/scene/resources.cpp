/*
 * Serves asset files from provided texts or the disk, and caches what was made of them by type and
 * path. Loading an asset passes through the cache twice, once for its own type and within that for
 * the parsed YAML, so assets of several types can share one parse.
 */
#include "engine/scene/resources.hpp"

#include <fstream>
#include <sstream>

#include "engine/scene/runtime.hpp"

namespace engine {

Resources& Resources::Current() {
    return Runtime::Current().Assets();
}

bool Resources::Exists(std::string_view file) const {
    std::error_code ignored;
    return provided.contains(file) || std::filesystem::is_regular_file(folder / file, ignored);
}

std::optional<std::string> Resources::ReadFile(std::string_view file) const {
    if (const auto found = provided.find(file); found != provided.end()) return found->second;
    if (!Exists(file)) return std::nullopt;

    ++filesRead;
    std::ostringstream content;
    content << std::ifstream(folder / file, std::ios::binary).rdbuf();
    return std::move(content).str();
}

// Does not touch the cache: a document parsed before this call keeps its old content.
void Resources::Provide(std::string file, std::string content) {
    provided[std::move(file)] = std::move(content);
}

// Looks only at the disk, so provided files do not show up here.
std::vector<std::string> Resources::List(std::string_view subfolder, std::string_view extension) const {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / subfolder, ignored)) {
        if (entry.path().extension() != extension) continue;
        // With the folder "assets", "assets/Scenes/Town.yaml" becomes "Scenes/Town", with forward
        // slashes on every platform.
        paths.push_back(entry.path().lexically_relative(folder).replace_extension().generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

const YamlDocument& Resources::Document(std::string_view path) {
    return *Cached<YamlDocument>(path, [&] {
        const std::string file = fmt::format("{}.yaml", path);
        const std::optional<std::string> text = ReadFile(file);
        if (!text) throw DataError(fmt::format("there is no resource '{}'", path));
        return ParseYaml(*text, "assets/" + file);
    });
}

void Resources::RequireDocument(const Value& mention) const {
    const std::string& path = mention.Text();
    const auto documents = cache.find(typeid(YamlDocument));
    if (documents != cache.end() && documents->second.contains(path)) return;
    if (!Exists(path + ".yaml")) mention.Fail("there is no resource '{}'", path);
}

Asset<void> Resources::Cached(std::type_index type, std::string_view path, const std::function<Asset<void>()>& load) {
    // Nested loads may add types and paths meanwhile; `std::map` keeps this reference and the
    // entry below valid.
    auto& loaded = cache[type];
    if (const auto found = loaded.find(path); found != loaded.end()) {
        if (!found->second) throw DataError(fmt::format("the resource '{}' contains itself", path));
        return found->second;
    }
    // The entry stays empty while it loads, which is how a cycle shows.
    const auto entry = loaded.emplace(path, nullptr).first;
    try {
        return entry->second = load();
    } catch (...) {
        // Without this the empty entry would stay, and the next request would be reported as a
        // cycle instead of trying again.
        loaded.erase(entry);
        throw;
    }
}

}  // namespace engine
