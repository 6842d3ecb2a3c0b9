/*
 * Establishes when log lines reach standard error: ordinary ones are held back until a flush, and
 * a warning writes them out ahead of itself. The helper redirects the process's own descriptor, so
 * it sees exactly what was written at each moment.
 */
#include "engine/core/log.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

/// Standard error sent to a scratch file while it lives.
class StandardErrorFile {
public:
    // Flushes before the switch, so that lines still held from earlier go to the old target and
    // not into the scratch file.
    StandardErrorFile() : file(std::tmpfile()), saved(dup(STDERR_FILENO)) {
        engine::FlushLog();
        dup2(fileno(file), STDERR_FILENO);
    }
    ~StandardErrorFile() {
        // Lines still held belong to the scratch file, so they are flushed before the old
        // descriptor returns.
        engine::FlushLog();
        dup2(saved, STDERR_FILENO);
        close(saved);
        std::fclose(file);
    }
    StandardErrorFile(const StandardErrorFile&) = delete;
    StandardErrorFile& operator=(const StandardErrorFile&) = delete;

    std::string Text() const {
        const int descriptor = fileno(file);
        // Seeking to the end yields the size and leaves the offset, shared with standard error,
        // where the next line belongs. pread does not move it, and a failed read gives an empty
        // text.
        std::string text(static_cast<std::size_t>(lseek(descriptor, 0, SEEK_END)), '\0');
        text.resize(static_cast<std::size_t>(std::max<ssize_t>(pread(descriptor, text.data(), text.size(), 0), 0)));
        return text;
    }

private:
    std::FILE* file;
    int saved;
};

TEST(Log, OrdinaryLinesWaitForTheFrameAndAWarningTakesThemAlongInOrder) {
    StandardErrorFile standardError;
    engine::LogInfo("first {}", 1);
    engine::LogInfo("second");
    EXPECT_EQ(standardError.Text(), "");

    engine::LogWarning("third");
    EXPECT_EQ(standardError.Text(), "first 1\nsecond\nwarning: third\n");

    engine::LogInfo("fourth");
    engine::FlushLog();
    EXPECT_EQ(standardError.Text(), "first 1\nsecond\nwarning: third\nfourth\n");
}

}  // namespace
