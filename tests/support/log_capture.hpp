#pragma once

#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace test {

/// Collects the log. An error line that the test has not taken fails the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// How many lines, of any level, hold `text`.
    int Count(std::string_view text) const;
    /// Whether an error line holds `text`. All that do are then expected.
    bool TakeError(std::string_view text);

private:
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    engine::LogRedirect redirect;
};

}  // namespace test
