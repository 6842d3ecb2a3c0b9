/*
 * Turns INI text into sections of key and value strings and back again. The constructor and Set
 * both go through SectionNamed and Put, so section names and keys stay unique and keep the order
 * in which they first appeared. The getters go through Find, which adds nothing. Values are kept
 * as text, and numbers are parsed at each read.
 */
#include "engine/formats/ini.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/formats/text.hpp"

namespace engine {
namespace {

// Trimmed does not count these bytes as white space, so a first line such as "[a]" would fail the
// bracket test if they stayed.
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The size test keeps a lone quote from serving as both ends. Inside depends on it, since its size
// minus 2 would wrap around.
bool IsEnclosed(std::string_view text, char open, char close) {
    return text.size() >= 2 && text.front() == open && text.back() == close;
}

std::string_view Inside(std::string_view text) {
    return text.substr(1, text.size() - 2);
}

// Each break character becomes a space of its own, so "\r\n" gives two.
std::string OneLine(std::string_view text) {
    return Replaced(Replaced(text, "\r", " "), "\n", " ");
}

void Put(Ini::Section& section, std::string_view key, std::string_view value) {
    const auto found = std::ranges::find(section.entries, key, &Ini::Entry::key);
    if (found != section.entries.end()) {
        found->value = value;
    } else {
        section.entries.push_back({std::string(key), std::string(value)});
    }
}

}  // namespace

Ini::Ini(std::string_view text) {
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    // Stays valid through the loop: only SectionNamed can move the sections, and its result
    // replaces this pointer.
    Section* section = nullptr;
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
        ++number;
        line = Trimmed(line);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;

        const std::size_t equals = line.find('=');
        // Brackets are tested before the equals sign, so "[a=b]" is a section. A line such as "=5"
        // has no key and counts as bad.
        if (IsEnclosed(line, '[', ']')) {
            section = &SectionNamed(Trimmed(Inside(line)));
        } else if (equals != std::string_view::npos && equals > 0) {
            // Keys above the first header go into a section with an empty name, which Text writes
            // as "[]".
            if (!section) section = &SectionNamed("");
            const std::string_view value = Trimmed(line.substr(equals + 1));
            Put(*section, Trimmed(line.substr(0, equals)), IsEnclosed(value, '"', '"') ? Inside(value) : value);
        } else if (!firstBadLine) {
            firstBadLine = number;
        }
    }
}

bool Ini::HasSection(std::string_view section) const {
    return std::ranges::find(sections, section, &Section::name) != sections.end();
}

std::string Ini::GetString(std::string_view section, std::string_view key, std::string_view fallback) const {
    const std::string* value = Find(section, key);
    return value ? *value : std::string(fallback);
}

int Ini::GetInt(std::string_view section, std::string_view key, int fallback) const {
    // The whole value has to parse: "12px" gives the fallback, not 12.
    return ParseNumber<int>(GetString(section, key)).value_or(fallback);
}

float Ini::GetFloat(std::string_view section, std::string_view key, float fallback) const {
    return ParseNumber<float>(GetString(section, key)).value_or(fallback);
}

void Ini::Set(std::string_view section, std::string_view key, std::string_view value) {
    Put(SectionNamed(OneLine(section)), OneLine(key), OneLine(value));
}

std::string Ini::Text() const {
    std::string text;
    for (const Section& section : sections) {
        text += fmt::format("[{}]\n", section.name);
        for (const auto& [key, value] : section.entries) {
            // Reading trims a value and strips one pair of quotes, so a value with outer spaces or
            // quotes of its own gets an extra pair: "a" with its quotes is written as ""a"" and
            // comes back unchanged.
            const std::string_view quote = Trimmed(value) != value || IsEnclosed(value, '"', '"') ? "\"" : "";
            text += fmt::format("{0}={1}{2}{1}\n", key, quote, value);
        }
    }
    return text;
}

const std::string* Ini::Find(std::string_view section, std::string_view key) const {
    const auto found = std::ranges::find(sections, section, &Section::name);
    if (found == sections.end()) return nullptr;
    const auto entry = std::ranges::find(found->entries, key, &Entry::key);
    return entry != found->entries.end() ? &entry->value : nullptr;
}

// The reference lasts only until another section is added, which may move them all.
Ini::Section& Ini::SectionNamed(std::string_view name) {
    const auto found = std::ranges::find(sections, name, &Section::name);
    return found != sections.end() ? *found : sections.emplace_back(Section{std::string(name)});
}

}  // namespace engine
