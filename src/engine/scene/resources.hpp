#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/scene/schema.hpp"

namespace engine {

/// A data asset, loaded once and shared. In a template: its resource path, or the record written out in place.
template <class T>
using Asset = std::shared_ptr<const T>;

/// The files packed with the game. A resource path is a path below the asset folder without its extension.
class Resources {
public:
    explicit Resources(std::filesystem::path folder) : folder(std::move(folder)) {}

    static Resources& Current();

    /// These take a resource path with its extension: "Languages/Strings_Polish.ini".
    bool Exists(std::string_view file) const;
    std::optional<std::string> ReadFile(std::string_view file) const;
    /// How many files have been read from disk; a played frame should read none.
    long FilesRead() const { return filesRead; }
    /// Stands in for the file on disk from now on.
    void Provide(std::string file, std::string content);

    /// The resource paths of all files with that extension (".yaml") in and below a folder, sorted.
    std::vector<std::string> List(std::string_view subfolder, std::string_view extension) const;
    const std::filesystem::path& Folder() const { return folder; }

    /// The parsed YAML resource. Throws a `DataError` when it is missing or malformed.
    const YamlDocument& Document(std::string_view path);
    /// Fails at `mention` unless it is the path of a YAML resource.
    void RequireDocument(const Value& mention) const;

    /// What `load` made of `path` when this run first asked for it as a `T`.
    template <class T, class Load>
    Asset<T> Cached(std::string_view path, Load load) {
        return std::static_pointer_cast<const T>(
            Cached(typeid(T), path, [&]() -> Asset<void> { return std::make_shared<T>(load()); }));
    }

private:
    Asset<void> Cached(std::type_index type, std::string_view path, const std::function<Asset<void>()>& load);

    std::filesystem::path folder;
    mutable long filesRead = 0;
    std::map<std::string, std::string, std::less<>> provided;
    std::map<std::type_index, std::map<std::string, Asset<void>, std::less<>>> cache;
};

/// Throws a `DataError` when the asset is missing or broken.
template <class T>
Asset<T> LoadAsset(std::string_view path) {
    Resources& resources = Resources::Current();
    return resources.Cached<T>(path, [&] {
        const YamlDocument& document = resources.Document(path);
        return Value(document.root, document.file).As<T>();
    });
}

template <class T>
void Read(const Value& value, Asset<T>& asset) {
    if (value.IsNull()) {
        asset = nullptr;
    } else if (value.IsScalar()) {
        Resources::Current().RequireDocument(value);
        asset = LoadAsset<T>(value.Text());
    } else {
        asset = std::make_shared<T>(value.As<T>());
    }
}

}  // namespace engine
