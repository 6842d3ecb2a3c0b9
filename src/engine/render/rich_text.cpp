/*
 * Splits a text into glyphs by going through it once from the front. At each step either a tag is
 * taken off and changes the current size or colour, or one character is taken off and receives
 * both. Sizes and colours nest separately, so their tags may overlap.
 */
#include "engine/render/rich_text.hpp"

#include <bit>
#include <charconv>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, Color>, 6> NAMED_COLOURS{{
    {"white", Color::White()},
    {"black", Color::Black()},
    {"red", {1, 0, 0}},
    {"green", {0, 0.5F, 0}},
    {"blue", {0, 0, 1}},
    {"yellow", {1, 1, 0}},
}};
constexpr int LARGEST_SIZE = 1000;

// Needs a text that is not empty, and takes at least one byte, which keeps the caller's loop
// moving. The leading ones of the first byte give the length: C3 A9 has two, leaving 3 and 41,
// which join to 3 * 64 + 41 = 233. A sequence that breaks off becomes one question mark, and the
// byte that broke it is left for the next call.
char32_t TakeCharacter(std::string_view& text) {
    constexpr unsigned BITS_PER_FOLLOWER = 6;
    const auto take = [&] {
        const auto byte = static_cast<std::uint8_t>(text.front());
        text.remove_prefix(1);
        return char32_t(byte & (UINT8_MAX >> std::countl_one(byte)));
    };
    const auto leadingOnes = [&] {
        return text.empty() ? 0 : std::countl_one(static_cast<std::uint8_t>(text.front()));
    };

    const int length = leadingOnes();
    char32_t character = take();
    if (length == 1 || length > 4) return '?';
    for (int i = 1; i < length; ++i) {
        if (leadingOnes() != 1) return '?';
        character = character << BITS_PER_FOLLOWER | take();
    }
    return character;
}

/// The values of nested tags of one kind, over a base value that cannot be closed.
template <class T>
class Nesting {
public:
    explicit Nesting(T base) { values[0] = base; }

    T Current() const { return values[depth]; }
    bool Open(T value) {
        // The base takes one of the eight places, so the eighth nested tag is refused and stays in
        // the text.
        if (depth + 1 == values.size()) return false;
        values[++depth] = value;
        return true;
    }
    bool Close() { return depth > 0 && depth-- > 0; }

private:
    std::array<T, 8> values{};
    std::size_t depth = 0;
};

struct Tags {
    bool Apply(std::string_view tag) {
        if (tag == "/size") return size.Close();
        if (tag == "/color") return color.Close();

        const std::string_view name = tag.substr(0, tag.find('='));
        // Without an equals sign the name is the whole tag; the minimum then gives an empty value
        // where substr would throw.
        const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        if (name == "size") {
            int number = 0;
            // A failed parse leaves the number at 0, which the range check refuses. Parsing stops
            // at the first character that is no digit, so 40px counts as 40.
            std::from_chars(value.data(), value.data() + value.size(), number);
            return number > 0 && number <= LARGEST_SIZE && size.Open(static_cast<float>(number));
        }
        if (name != "color") return false;
        for (const auto& [known, named] : NAMED_COLOURS) {
            if (value == known) return color.Open(named);
        }
        const std::optional<Color> parsed = Color::Parse(value);
        return parsed && color.Open(parsed);
    }

    Nesting<float> size;
    Nesting<std::optional<Color>> color{std::nullopt};
};

}  // namespace

void ParseRichText(std::string_view text, const TextStyle& style, std::vector<PlacedGlyph>& glyphs) {
    Tags tags{Nesting(style.size)};
    while (!text.empty()) {
        // When a tag is refused, just its opening bracket is printed and reading goes on behind
        // it, so a valid tag after a stray bracket still works.
        const std::size_t tagEnd = style.richText && text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos && tags.Apply(text.substr(1, tagEnd - 1))) {
            text.remove_prefix(tagEnd + 1);
            continue;
        }
        const char32_t character = TakeCharacter(text);
        if (character >= ' ' || character == '\n' || character == '\t') {
            glyphs.push_back({character == '\t' ? U' ' : character, {}, tags.size.Current(), tags.color.Current()});
        }
    }
}

}  // namespace engine
