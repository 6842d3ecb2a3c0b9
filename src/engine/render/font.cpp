/*
 * Loads typefaces through SDL_ttf, measures their characters and draws them as bitmaps. A `Font`
 * forwards its calls to a shared `Face`, which keeps one copy of the file open at a large fixed
 * size for measuring and opens a second at the first drawing. A character that the file lacks is
 * passed along the chain of fallback fonts. Advances and kernings are computed once and kept in
 * caches that const methods fill. `Grown` works on a finished picture and needs no font.
 */
#include "engine/render/font.hpp"

#include <SDL_ttf.h>

#include "engine/render/sdl_surface.hpp"
#include "engine/scene/resources.hpp"

namespace engine {
namespace {

/// The library measures in whole pixels, so it is asked about very large letters.
constexpr int MEASURING_SIZE = 1000;
// Kerning passes its pair as `Uint16`, which would cut larger characters down to different ones.
constexpr char32_t LAST_16_BIT_CHARACTER = 0xffff;

struct FontFile {
    static void Describe(Schema<FontFile>& schema) {
        schema.Field("file", &FontFile::file).Field("fallback", &FontFile::fallback);
    }

    std::string file;
    /// Supplies the characters that the file lacks.
    Font fallback;
};

// `TTF_Init` counts its calls, so each open font holds one count and gives it back here, after the
// font itself is closed.
struct CloseFont {
    void operator()(TTF_Font* font) const {
        TTF_CloseFont(font);
        TTF_Quit();
    }
};
using OpenFont = std::unique_ptr<TTF_Font, CloseFont>;

OpenFont Open(const std::string& file) {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    OpenFont font(TTF_OpenFont(file.c_str(), MEASURING_SIZE));
    if (!font) {
        // A null `OpenFont` never runs its deleter, so the count taken above is returned by hand.
        TTF_Quit();
        throw DataError(fmt::format("cannot open the font {}", file));
    }
    // Hinting would bend the outlines to the pixel grid of the measuring size, and the shares
    // would not hold for other sizes.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

struct GlyphMetrics {
    GlyphMetrics(TTF_Font* font, char32_t character) {
        TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, &advance);
    }

    int left = 0;
    int top = 0;
    int advance = 0;
};

float Share(int pixels) {
    return static_cast<float>(pixels) / MEASURING_SIZE;
}

/// Cuts away the empty rows above and below the character.
void Trim(GlyphPicture& picture) {
    auto& pixels = picture.bitmap.pixels;
    const int width = picture.bitmap.size.x;
    const auto isInk = [](const Pixel& pixel) { return pixel[3] != 0; };
    const auto first = std::ranges::find_if(pixels, isInk);
    // A character without ink, such as a space, becomes an empty picture.
    if (first == pixels.end()) {
        picture = {};
        return;
    }
    // With a width of 10, first ink at index 34 and last at 57, `top` is 3 and `bottom` is 6.
    // Three rows stay, and the corner moves down by 3 because its y points up.
    const auto top = (first - pixels.begin()) / width;
    const auto bottom = (pixels.rend() - std::find_if(pixels.rbegin(), pixels.rend(), isInk) - 1) / width + 1;
    pixels = {pixels.begin() + top * width, pixels.begin() + bottom * width};
    picture.bitmap.size.y = static_cast<int>(bottom - top);
    picture.corner.y -= static_cast<float>(top);
}

}  // namespace

class Font::Face {
public:
    explicit Face(FontFile description)
        : description(std::move(description)),
          measuring(Open(this->description.file)),
          capHeight(Share(GlyphMetrics(measuring.get(), 'H').top)) {}

    float CapHeight() const { return capHeight; }

    // Measures come from the face that supplies the character, so they fit the picture that
    // `Rasterise` returns.
    float Advance(char32_t character) const {
        const auto [entry, isNew] = advances.try_emplace(character);
        if (isNew) entry->second = Share(GlyphMetrics(Supplier(character).measuring.get(), character).advance);
        return entry->second;
    }

    float Kerning(char32_t left, char32_t right) const {
        // The left character fills the upper 32 bits of the key, so a pair and its reverse have
        // separate entries. A new entry starts at 0 and stays so for pairs that this file cannot
        // shape.
        const auto [entry, isNew] = kernings.try_emplace(std::uint64_t(left) << 32U | right);
        if (isNew && std::max(left, right) <= LAST_16_BIT_CHARACTER && Has(left) && Has(right)) {
            // Only shaping a text reads modern kerning tables. The spaces keep overhangs out of the width.
            const std::array<Uint16, 5> pair{' ', Uint16(left), Uint16(right), ' ', 0};
            int width = 0;
            TTF_SizeUNICODE(measuring.get(), pair.data(), &width, nullptr);
            // What remains is the pair's own adjustment: 1.78 - 0.6 - 0.7 - 2 * 0.25 = -0.02.
            entry->second = Share(width) - Advance(left) - Advance(right) - 2 * Advance(' ');
        }
        return entry->second;
    }

    GlyphPicture Rasterise(char32_t character, int pixelSize) const {
        if (const Face& supplier = Supplier(character); &supplier != this) {
            return supplier.Rasterise(character, pixelSize);
        }
        // The size is set on this second copy, because changing `measuring` would spoil the later
        // measures.
        if (!drawing) drawing = Open(description.file);
        TTF_SetFontSize(drawing.get(), pixelSize);
        constexpr SDL_Color WHITE{UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX};
        std::optional<Bitmap> bitmap = TakeSurface(TTF_RenderGlyph32_Blended(drawing.get(), character, WHITE));
        if (!bitmap) return {};

        const GlyphMetrics metrics(drawing.get(), character);
        // The surface starts at the pen, or left of it for a negative bearing, and its top row is
        // the ascent unless the glyph rises higher. `Trim` then corrects the corner for the rows
        // it removes.
        GlyphPicture picture{std::move(*bitmap),
                             {std::min(metrics.left, 0), std::max(metrics.top, TTF_FontAscent(drawing.get()))}};
        Trim(picture);
        return picture;
    }

private:
    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(measuring.get(), character) != 0; }

    const Face& Supplier(char32_t character) const {
        // The last face of the chain returns itself even if it lacks the character.
        return description.fallback && !Has(character) ? description.fallback.face->Supplier(character) : *this;
    }

    // The order of the first three fields matters: `measuring` opens the file named in
    // `description`, and `capHeight` is read from `measuring`.
    FontFile description;
    OpenFont measuring;
    float capHeight;
    mutable OpenFont drawing;
    mutable std::unordered_map<char32_t, float> advances;
    mutable std::unordered_map<std::uint64_t, float> kernings;
};

Font Font::Load(std::string_view path) {
    Font font;
    font.face = Resources::Current().Cached<Face>(path, [&] { return Face(*LoadAsset<FontFile>(path)); });
    return font;
}

float Font::CapHeight() const {
    return face->CapHeight();
}

float Font::Advance(char32_t character) const {
    return face->Advance(character);
}

float Font::Kerning(char32_t left, char32_t right) const {
    return face->Kerning(left, right);
}

GlyphPicture Font::Rasterise(char32_t character, int pixelSize) const {
    return face->Rasterise(character, pixelSize);
}

void Read(const Value& value, Font& font) {
    Resources::Current().RequireDocument(value);
    font = Font::Load(value.Text());
}

GlyphPicture GlyphPicture::Grown(float radius) const {
    if (bitmap.pixels.empty()) return {};
    // One more pixel stays empty, so that the edges are smooth at any angle.
    const int reach = static_cast<int>(std::ceil(radius));
    // For a radius of 1.5 the reach is 2 and the margin 3, so a 10 by 12 picture becomes 16 by 18.
    // The margin also keeps the stamps below inside `ink`.
    const int margin = reach + 1;
    GlyphPicture grown{Bitmap(bitmap.size + 2 * margin), corner + Vec2(-margin, margin)};

    // How deep each pixel around a dot of ink lies within `radius` of it, in 255ths of a pixel.
    std::vector<int> depths;
    // Row by row, in the order in which the stamping loop reads them. For a radius of 1.5 the
    // centre is 382, a direct neighbour 127 and a dot two pixels away -127.
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) depths.push_back(int((radius - Length(Vec2(dx, dy))) * UINT8_MAX));
    }

    const auto coverage = [&](int x, int y) {
        return x < 0 || y < 0 || x >= bitmap.size.x || y >= bitmap.size.y ? 0 : bitmap.At(x, y)[3];
    };
    const int width = grown.bitmap.size.x;
    std::vector<int> ink(grown.bitmap.pixels.size());
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            const int own = coverage(x, y);
            if (own == 0) continue;
            int* const centre = &ink[(y + margin) * width + x + margin];
            // Full pixels with four full neighbours skip the costly stamp, since the pixels at the
            // edge reach farther out. Outside the bitmap coverage is 0, so its border pixels
            // always stamp.
            if (std::min({own, coverage(x - 1, y), coverage(x + 1, y), coverage(x, y - 1), coverage(x, y + 1)}) ==
                UINT8_MAX) {
                *centre = UINT8_MAX;
                continue;
            }
            auto depth = depths.begin();
            for (int dy = -reach; dy <= reach; ++dy) {
                int* const row = centre + std::ptrdiff_t(dy) * width;
                // The strongest stamp wins instead of adding up, so overlapping discs do not
                // thicken the edge. Negative sums lose to the initial 0.
                for (int dx = -reach; dx <= reach; ++dx) row[dx] = std::max(row[dx], own + *depth++);
            }
        }
    }
    for (std::size_t i = 0; i < ink.size(); ++i) grown.bitmap.pixels[i].fill(std::uint8_t(std::min(ink[i], UINT8_MAX)));
    return grown;
}

}  // namespace engine
