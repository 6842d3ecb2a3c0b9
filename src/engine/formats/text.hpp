#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Without the white space at both ends.
std::string_view Trimmed(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Replaced(std::string_view text, std::string_view from, std::string_view to);
/// Changes ASCII letters only.
std::string Lowercase(std::string_view text);

/// Nothing unless all of `text` is a decimal number that fits. The locale plays no part.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace engine
