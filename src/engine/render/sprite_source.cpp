/*
 * Finds the file behind a sprite path, applies the palettes named after each '@', and reads size,
 * pivot and border into a SpriteSource. Load does this once and keeps the file's contents, from
 * which Rasterise later makes a bitmap of any requested size. Problems in the path, a palette or
 * the drawing's root surface as a DataError while loading.
 */
#include "engine/render/sprite_source.hpp"

#include "engine/formats/text.hpp"
#include "engine/render/svg.hpp"
#include "engine/scene/resources.hpp"

namespace engine {
namespace {

Palette ReadPalette(const Value& value) {
    Palette palette;
    for (const Value& entry : value.Entries()) {
        // Entries are checked here because Recoloured later pastes their text into the drawing as
        // it is.
        if (entry.Key() != "*" && !Color::Parse(entry.Key())) entry.Fail("'{}' is not a colour", entry.Key());
        if (entry.Text() != "none" && !Color::Parse(entry.Text())) entry.Fail("'{}' is not a colour", entry.Text());
        palette[entry.Key()] = entry.Text();
    }
    return palette;
}

// Searches from the drawing's folder upwards: for "Sprites/UI/Button", first
// "Sprites/UI/palettes", then "Sprites/palettes". The nearest file that has the name supplies the
// whole palette, and nothing is merged from further up.
Palette FindPalette(std::string_view name, std::string_view drawing) {
    Resources& resources = Resources::Current();
    // Stopping at slash 0 matters: slash - 1 would wrap around, and rfind would find the same
    // slash forever.
    for (std::size_t slash = drawing.rfind('/'); slash != std::string_view::npos && slash > 0;
         slash = drawing.rfind('/', slash - 1)) {
        const std::string path = fmt::format("{}/palettes", drawing.substr(0, slash));
        if (!resources.Exists(path + ".yaml")) continue;
        const YamlDocument& document = resources.Document(path);
        if (const auto found = Value(document.root, document.file).Find(name)) return ReadPalette(*found);
    }
    throw DataError(fmt::format("there is no palette '{}' for '{}'", name, drawing));
}

void ReadRoot(SpriteSource& source) {
    const auto numbers = [&](std::string_view attribute, std::size_t count, bool required) {
        std::vector<float> found = SvgRootNumbers(source.file, attribute);
        // An optional attribute may be absent, but one that is present must have the exact count.
        if (found.size() == count || (found.empty() && !required)) return found;
        throw DataError(fmt::format("the drawing '{}' needs {} number(s) as its {}", source.path, count, attribute));
    };
    source.size = {numbers("width", 1, true)[0], numbers("height", 1, true)[0]};
    const std::vector<float> pivot = numbers("data-pivot", 2, false);
    // The drawing measures its pivot from the top and a sprite from the bottom: at height 40, a y
    // of 10 becomes 30.
    source.pivot = pivot.empty() ? source.size / 2.0F : Vec2(pivot[0], source.size.y - pivot[1]);
    if (const std::vector<float> rim = numbers("data-border", 4, false); !rim.empty()) {
        source.border = {rim[0], rim[1], rim[2], rim[3]};
    }
    // Written as a negation so that a size that is not a number is refused too.
    if (!(source.size.x > 0 && source.size.y > 0) || source.border.left + source.border.right > source.size.x ||
        source.border.top + source.border.bottom > source.size.y) {
        throw DataError(fmt::format("the drawing '{}' is empty, or smaller than its border", source.path));
    }
}

}  // namespace

SpriteSource SpriteSource::Load(std::string_view path) {
    const std::string drawing(path.substr(0, path.find('@')));
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole text is the
    // name.
    SpriteSource source{.path = std::string(path), .name = drawing.substr(drawing.rfind('/') + 1)};

    if (auto svg = Resources::Current().ReadFile(drawing + ".svg")) {
        source.kind = Kind::Svg;
        source.file = std::move(*svg);
        if (drawing != path) {
            for (const auto& palette : Split(path.substr(drawing.size() + 1), '@')) {
                // Each palette works on the result of the one before: if the first turns red into
                // blue and the second blue into green, red ends up green.
                source.file = Recoloured(source.file, FindPalette(palette, drawing));
            }
        }
        ReadRoot(source);
    } else if (auto png = Resources::Current().ReadFile(source.path + ".png")) {
        // An SVG of the same name has won by now. The PNG is looked up under the full path,
        // including anything after '@', and is never recoloured.
        const std::optional<glm::ivec2> size = Bitmap::Measure(*png);
        if (!size) throw DataError(fmt::format("'{}' is not a PNG picture", path));
        source.kind = Kind::Png;
        source.file = std::move(*png);
        source.size = *size;
        source.pivot = source.size / 2.0F;
    } else {
        throw DataError(fmt::format("there is no sprite '{}'", drawing));
    }
    return source;
}

std::optional<Bitmap> SpriteSource::Rasterise(glm::ivec2 pixels) const {
    // A vector drawing is drawn afresh at the requested size, while a PNG is decoded whole and
    // then reduced.
    if (kind == Kind::Svg) return RasteriseSvg(file, size, pixels);
    const std::optional<Bitmap> whole = Bitmap::Decode(file);
    return whole ? std::optional(whole->Shrunk(pixels)) : std::nullopt;
}

}  // namespace engine
