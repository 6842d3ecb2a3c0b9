/*
 * Hands out sprites as shared handles to cached sources, and finds them by name in atlases. A
 * source that is loaded for the first time is also announced to the SceneDrawer, which gets its
 * picture ready. An atlas stores only paths, so its drawings go through the same Sprite::Load when
 * they are asked for.
 */
#include "engine/render/sprite.hpp"

#include "engine/render/scene_drawer.hpp"
#include "engine/render/sprite_source.hpp"
#include "engine/scene/resources.hpp"

namespace engine {
namespace {

// Stands in for the source of an empty sprite, so the accessors can return references and zero
// sizes without testing for null.
const SpriteSource NOTHING;

// Reports a loading error through the value that named the sprite, so that the message can point
// to the template.
Sprite LoadAt(std::string_view path, const Value& mention) {
    try {
        return Sprite::Load(path);
    } catch (const DataError& error) {
        mention.Fail("{}", error.what());
    }
}

/// The names of the drawings directly in a folder.
struct FolderListing {
    std::vector<std::string> names;
};

Asset<FolderListing> ListFolder(const std::string& folder) {
    Resources& resources = Resources::Current();
    return resources.Cached<FolderListing>(folder, [&] {
        FolderListing listing;
        for (const std::string& path : resources.List(folder, ".svg")) {
            // Keeps only drawings whose last slash directly follows the folder: for "A/B",
            // "A/B/Door" gives "Door", while "A/B/C/Door" is passed over.
            if (path.rfind('/') == folder.size()) listing.names.push_back(path.substr(folder.size() + 1));
        }
        return listing;
    });
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture) {
    if (!texture) return;
    // Size and name are read before the texture is moved into the source.
    const Vec2 size = texture->Size();
    std::string name = texture->name;
    source = std::make_shared<SpriteSource>(
        SpriteSource{.name = std::move(name), .size = size, .pivot = size / 2.0F, .texture = std::move(texture)});
}

Sprite Sprite::Load(std::string_view path) {
    bool isNew = false;
    Sprite sprite;
    // The key includes the palettes, so "Button" and "Button@Yellow" are separate sources. The
    // function runs only when the cache has no entry, which is how isNew tells a first load from a
    // repeated one.
    sprite.source = Resources::Current().Cached<SpriteSource>(path, [&] {
        isNew = true;
        return SpriteSource::Load(path);
    });
    if (isNew) SystemOf<SceneDrawer>().Expect(sprite);
    return sprite;
}

bool Sprite::Exists(std::string_view path) {
    const std::string drawing(path.substr(0, path.find('@')));
    return Resources::Current().Exists(drawing + ".svg") || Resources::Current().Exists(drawing + ".png");
}

const SpriteSource& Sprite::Source() const {
    return source ? *source : NOTHING;
}

const std::string& Sprite::Path() const {
    return Source().path;
}

std::string_view Sprite::Name() const {
    return Source().name;
}

Vec2 Sprite::Size() const {
    return Source().size;
}

Vec2 Sprite::Pivot() const {
    return Source().pivot;
}

Border Sprite::GetBorder() const {
    return Source().border;
}

void Read(const Value& value, Sprite& sprite) {
    sprite = value.Text().empty() ? Sprite() : LoadAt(value.Text(), value);
}

Sprite SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = paths.find(name);
    return found == paths.end() ? Sprite() : Sprite::Load(found->second);
}

std::vector<Sprite> SpriteAtlas::GetSprites() const {
    std::vector<Sprite> sprites;
    for (const auto& [name, path] : paths) sprites.push_back(Sprite::Load(path));
    return sprites;
}

void Read(const Value& value, SpriteAtlas& atlas) {
    atlas.paths.clear();
    // A single text is treated as a list of one folder.
    for (const Value& item : value.IsScalar() ? std::vector{value} : value.Items()) {
        const std::string folder = item.Text().substr(0, item.Text().find('@'));
        const auto pathOf = [&](const std::string& name) {
            // Puts the palettes back behind the name: "Enemies@World2" and "Bat" give
            // "Enemies/Bat@World2".
            return fmt::format("{}/{}{}", folder, name, item.Text().substr(folder.size()));
        };
        const Asset<FolderListing> listing = ListFolder(folder);
        // Must come before the first name is used below, as an empty listing has none.
        if (listing->names.empty()) item.Fail("there are no drawings in '{}'", folder);
        // One drawing proves the palettes; the others are loaded when they are asked for.
        LoadAt(pathOf(listing->names.front()), item);
        // Does not replace a name that is already there, so earlier folders win over later ones.
        for (const std::string& name : listing->names) atlas.paths.emplace(name, pathOf(name));
    }
}

}  // namespace engine
