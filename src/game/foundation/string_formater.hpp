#pragma once

#include <string>
#include <string_view>

namespace game {

/// Times and numbers as the screens show them.
struct StringFormater {
    /// "2h 2min", "59min" or "59s".
    static std::string FormatSeconds(int time);
    /// "1:00:05" or "0:59".
    static std::string FormatSecondsToCompleteTime(int time);
    /// "1 234 567"
    static std::string NumberThousandSpaces(int number);
    static std::string NumberThousandSpaces(float number);
    /// "skin021" gives "21".
    static std::string FormatStringToId(std::string_view text);
    static std::string RemoveNonDigitCharacters(std::string_view text);
    static std::string RemoveZerosFromBegining(std::string_view text);
};

}  // namespace game
