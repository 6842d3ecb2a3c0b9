#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error, or to the innermost `LogRedirect`. Warnings and errors go out at once, with the
/// lines before them; other lines by the next `FlushLog`, which each frame calls, or at exit.
void WriteLog(LogLevel level, std::string_view line);
void FlushLog();

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Takes the log's lines for as long as it lives.
class LogRedirect {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit LogRedirect(Sink sink);
    ~LogRedirect();
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;

private:
    Sink previous;
};

/// Runs `work` and logs what it throws, so that one failing component does not end the game.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        WriteLog(LogLevel::Error, failure.what());
    }
}

}  // namespace engine
