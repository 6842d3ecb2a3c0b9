#include "engine/core/log.hpp"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

LogRedirect::Sink redirected;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    if (redirected) return redirected(level, line);
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

LogRedirect::LogRedirect(Sink sink) : previous(std::exchange(redirected, std::move(sink))) {}

LogRedirect::~LogRedirect() {
    redirected = std::move(previous);
}

}  // namespace engine
