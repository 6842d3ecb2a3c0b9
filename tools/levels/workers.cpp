/*
 * Runs jobs in forked copies of this process and brings their results back through shared memory.
 * The parent keeps up to the allowed number of children alive, reaps them as they end and counts
 * failures. Each child writes to its own slot, so no locking is needed, and leaves through _exit.
 * Results reach the caller only after all jobs have ended successfully.
 */
#include "levels/workers.hpp"

#include <chrono>
#include <cstdio>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace levels {
namespace {

using namespace std::chrono_literals;

/// Memory that the copies of this process write into.
std::shared_ptr<char> ShareMemory(std::size_t bytes) {
    // mmap rejects a length of zero, which a run without jobs would ask for.
    const std::size_t size = std::max<std::size_t>(bytes, 1);
    // MAP_SHARED makes the children's writes visible to the parent; a private mapping would give
    // each child its own copy of the pages it writes.
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("out of memory");
    return {static_cast<char*>(memory), [size](char* shared) { munmap(shared, size); }};
}

/// One line that is rewritten on a terminal, and a line now and then in a log.
class ProgressLine {
public:
    ProgressLine(std::string_view title, std::size_t total) : title(title), total(total) {}
    ~ProgressLine() {
        if (onTerminal) std::fputs("\r\033[K", stderr);
    }

    void Show(std::size_t done) {
        const auto now = std::chrono::steady_clock::now();
        // The clock starts at construction, so a run shorter than the interval prints no progress
        // at all.
        if (now - shown < (onTerminal ? 100ms : 20s)) return;
        shown = now;
        fmt::print(stderr, "{}: {} of {}{}", title, done, total, onTerminal ? '\r' : '\n');
    }

private:
    std::string_view title;
    std::size_t total;
    bool onTerminal = isatty(STDERR_FILENO);
    std::chrono::steady_clock::time_point shown = std::chrono::steady_clock::now();
};

/// Never returns into the caller's stack, whose destructors belong to the parent.
[[noreturn]] void RunAsChild(const std::function<void()>& work) {
    try {
        work();
        // _exit skips exit handlers and static destructors and does not flush stdio buffers, so
        // buffered output has to be flushed by the work itself.
        _exit(EXIT_SUCCESS);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        _exit(EXIT_FAILURE);
    }
}

}  // namespace

bool Workers::InCopy(const std::function<void()>& work) {
    // Empties the buffers before the fork; otherwise the child would inherit pending text and
    // could print it a second time.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a worker");
    if (child == 0) RunAsChild(work);
    int status = 0;
    if (waitpid(child, &status, 0) != child) throw std::runtime_error("lost a worker");
    // A child killed by a signal has not exited normally, so a crash yields false just as an
    // exception does.
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

void Workers::Run(std::string_view title, std::size_t jobs, void* results, std::size_t resultSize,
                  const Job& job) const {
    ProgressLine progress(title, jobs);
    const std::shared_ptr<char> shared = ShareMemory(jobs * resultSize);
    std::set<pid_t> running;
    std::size_t started = 0;
    std::size_t failures = 0;
    std::fflush(nullptr);
    while (started < jobs || !running.empty()) {
        // Refills the free places before waiting again. cmp_less compares the unsigned size with
        // the signed count without converting either.
        while (started < jobs && std::cmp_less(running.size(), count)) {
            const std::size_t number = started++;
            const pid_t child = fork();
            if (child < 0) throw std::runtime_error("cannot start a worker");
            if (child == 0) {
                RunAsChild([&] {
                    prepare(number);
                    job(number, shared.get() + number * resultSize);
                    finish();
                });
            }
            running.insert(child);
        }
        int status = 0;
        const pid_t ended = waitpid(-1, &status, 0);
        if (ended < 0) throw std::runtime_error("lost a worker");
        // waitpid(-1) reports any child of this process, including ones not started here; those
        // are not counted.
        if (running.erase(ended) == 0) continue;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) ++failures;
        // Started minus running is the number that have ended: 10 started with 4 running shows 6.
        progress.Show(started - running.size());
    }
    // A failed job does not stop the others. The throw comes after the last child is reaped and
    // leaves the caller's results untouched.
    if (failures > 0) throw std::runtime_error(fmt::format("{} of {} jobs failed", failures, jobs));
    std::memcpy(results, shared.get(), jobs * resultSize);
}

}  // namespace levels
