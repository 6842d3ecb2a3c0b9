#include "engine/core/log.hpp"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>

namespace engine {
namespace {

LogRedirect::Sink redirected;

// A rival's fall can log a dozen lines in one frame; written one by one, each is a call into the system while the
// frame waits. So ordinary lines wait for the next frame or a warning, whichever comes first.
constexpr std::size_t MOST_PENDING = 16 * 1024;
std::mutex pendingGuard;
std::string pending;

void WritePending() {
    if (pending.empty()) return;
    std::fwrite(pending.data(), 1, pending.size(), stderr);
    std::fflush(stderr);
    pending.clear();
}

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
    const std::scoped_lock lock(pendingGuard);
    [[maybe_unused]] static const int flushedAtExit = std::atexit(FlushLog);
    pending.append(Prefix(level)).append(line).push_back('\n');
    if (level != LogLevel::Info || pending.size() >= MOST_PENDING) WritePending();
}

void FlushLog() {
    const std::scoped_lock lock(pendingGuard);
    WritePending();
}

LogRedirect::LogRedirect(Sink sink) : previous((FlushLog(), std::exchange(redirected, std::move(sink)))) {}

LogRedirect::~LogRedirect() {
    redirected = std::move(previous);
}

}  // namespace engine
