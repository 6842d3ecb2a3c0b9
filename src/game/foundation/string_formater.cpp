/*
 * Turns times and numbers into display text and reduces ids to their digits, with no state between
 * calls. Both number overloads share one grouping helper; the id formatter strips non-digits
 * first, then leading zeros.
 */
#include "game/foundation/string_formater.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace game {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 3600;

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

// Inserts spaces from the right, so earlier positions stay valid: 1234567 becomes 1234 567, then 1
// 234 567. The digit test stops at a minus sign, so -123 stays whole.
std::string Grouped(std::string number) {
    constexpr std::size_t GROUP = 3;
    for (std::size_t end = number.size(); end > GROUP && IsDigit(number[end - GROUP - 1]); end -= GROUP) {
        number.insert(end - GROUP, 1, ' ');
    }
    return number;
}

}  // namespace

std::string StringFormater::FormatSeconds(int time) {
    const int minutes = time % HOUR / MINUTE;
    if (time >= HOUR) return fmt::format("{}h {}min", time / HOUR, minutes);
    if (minutes > 0) return fmt::format("{}min", minutes);
    // A time of -90 has minutes of -1 and gives empty text, while -30 gives -30s.
    return minutes == 0 ? fmt::format("{}s", time % MINUTE) : "";
}

std::string StringFormater::FormatSecondsToCompleteTime(int time) {
    const int minutes = time % HOUR / MINUTE;
    const int seconds = std::max(time % MINUTE, 0);
    if (time >= HOUR) return fmt::format("{}:{:02}:{:02}", time / HOUR, minutes, seconds);
    return fmt::format("{}:{:02}", minutes, seconds);
}

std::string StringFormater::NumberThousandSpaces(int number) {
    return Grouped(std::to_string(number));
}

std::string StringFormater::NumberThousandSpaces(float number) {
    const float whole = std::round(number);
    // Also catches -0.4, which rounds to negative zero and would otherwise print as -0.
    return whole == 0 ? "0" : Grouped(fmt::format("{:.0f}", whole));
}

std::string StringFormater::FormatStringToId(std::string_view text) {
    return RemoveZerosFromBegining(RemoveNonDigitCharacters(text));
}

std::string StringFormater::RemoveNonDigitCharacters(std::string_view text) {
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), IsDigit);
    return digits;
}

std::string StringFormater::RemoveZerosFromBegining(std::string_view text) {
    // Text of zeros alone gives npos, which min turns into the full length, so the result is
    // empty.
    return std::string(text.substr(std::min(text.find_first_not_of('0'), text.size())));
}

}  // namespace game
