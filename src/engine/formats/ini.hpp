#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An INI text: `[section]` and `key=value` lines, and whole-line comments that begin with ';' or '#'. A value runs to
/// the end of its line and is trimmed; double quotes around it keep its spaces. Of two equal keys the later counts.
class Ini {
public:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    Ini() = default;
    /// Skips the lines that it cannot read.
    explicit Ini(std::string_view text);

    /// The number, from 1, of the first line that was skipped.
    std::optional<int> FirstBadLine() const { return firstBadLine; }
    /// In file order.
    std::span<const Section> Sections() const { return sections; }
    bool HasSection(std::string_view section) const;
    bool HasKey(std::string_view section, std::string_view key) const { return Find(section, key) != nullptr; }

    /// Each gives the fallback when the key is missing or its value does not parse.
    std::string GetString(std::string_view section, std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view section, std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view section, std::string_view key, float fallback = 0) const;

    /// Line breaks become spaces, so that a value from outside cannot add keys of its own.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    std::string Text() const;

private:
    const std::string* Find(std::string_view section, std::string_view key) const;
    Section& SectionNamed(std::string_view name);

    std::vector<Section> sections;
    std::optional<int> firstBadLine;
};

}  // namespace engine
