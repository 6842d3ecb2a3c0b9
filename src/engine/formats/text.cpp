/*
 * Text helpers without state. Trimmed and Split return views into the caller's text, which must
 * outlive them; Replaced and Lowercase return new strings.
 */
#include "engine/formats/text.hpp"

namespace engine {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    // For " ab " the first kept position is 1 and the last is 2, which makes 2 characters.
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

// There is one piece more than there are separators, empty ones included: "a,,b" gives "a", "" and
// "b".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would be found at position 0 forever, so it replaces nothing.
    while (!from.empty()) {
        const std::size_t found = text.find(from);
        if (found == std::string_view::npos) break;
        result.append(text.substr(0, found)).append(to);
        // Going on behind the match means that inserted text is not searched again.
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string Lowercase(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return result;
}

}  // namespace engine
