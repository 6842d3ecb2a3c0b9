#include "levels/workers.hpp"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace levels {
namespace {

using namespace std::chrono_literals;

/// What the processes share. The results follow it.
struct Board {
    std::atomic<std::size_t> taken;
    std::atomic<std::size_t> done;
};

std::shared_ptr<Board> ShareBoard(std::size_t resultBytes) {
    const std::size_t size = sizeof(Board) + resultBytes;
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("out of memory");
    return {std::construct_at(static_cast<Board*>(memory)), [size](Board* board) { munmap(board, size); }};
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
        _exit(EXIT_SUCCESS);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        _exit(EXIT_FAILURE);
    }
}

}  // namespace

void Workers::Run(std::string_view title, std::size_t jobs, void* results, std::size_t resultSize,
                  const Job& job) const {
    ProgressLine progress(title, jobs);
    if (count == 1 || jobs <= 1) {
        for (std::size_t i = 0; i < jobs; ++i) {
            job(i, static_cast<char*>(results) + i * resultSize);
            progress.Show(i + 1);
        }
        return;
    }

    const std::shared_ptr<Board> board = ShareBoard(jobs * resultSize);
    char* shared = reinterpret_cast<char*>(board.get() + 1);
    std::fflush(nullptr);
    for (int worker = 0; worker < count && std::cmp_less(worker, jobs); ++worker) {
        if (fork() != 0) continue;
        RunAsChild([&] {
            prepare(worker);
            for (std::size_t i; (i = board->taken++) < jobs; ++board->done) job(i, shared + i * resultSize);
        });
    }
    while (waitpid(-1, nullptr, WNOHANG) >= 0) {
        progress.Show(board->done);
        std::this_thread::sleep_for(5ms);
    }
    if (board->done != jobs) throw std::runtime_error("a worker failed");
    std::memcpy(results, shared, jobs * resultSize);
}

}  // namespace levels
