/*
 * Keeps every log line for counting and the errors a second time, as a list that must be empty in
 * the end.
 */
#include "support/log_capture.hpp"

#include <gmock/gmock.h>

namespace test {
namespace {

// The result only views the text, which must outlive it.
auto Holds(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

LogCapture::LogCapture()
    : redirect([this](engine::LogLevel level, std::string_view line) {
          lines.emplace_back(line);
          if (level == engine::LogLevel::Error) errors.emplace_back(line);
      }) {}

LogCapture::~LogCapture() {
    EXPECT_THAT(errors, testing::IsEmpty()) << "Unexpected errors were logged";
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(lines, Holds(text)));
}

bool LogCapture::TakeError(std::string_view text) {
    // Removed from the errors alone; Count still finds the lines.
    return std::erase_if(errors, Holds(text)) > 0;
}

}  // namespace test
