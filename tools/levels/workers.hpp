#pragma once

#include <cstring>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace levels {

/// Spreads work over copies of this process: there is one game to a process, so threads would not do. Each job has a
/// copy of its own, made afresh from this process, so that nothing one job leaves behind reaches another.
class Workers {
public:
    /// At most `count` copies at once. Each calls `prepare` with the number of its job before it works, and `finish`
    /// after.
    Workers(int count, std::function<void(std::size_t)> prepare, std::function<void()> finish)
        : count(count), prepare(std::move(prepare)), finish(std::move(finish)) {}

    /// `work(0)` to `work(jobs - 1)`, with the progress shown under `title`. Throws when a job does.
    template <class Work, class Result = std::invoke_result_t<Work, std::size_t>>
    std::vector<Result> Map(std::string_view title, std::size_t jobs, Work work) const {
        static_assert(std::is_trivially_copyable_v<Result>);
        std::vector<Result> results(jobs);
        Run(title, jobs, results.data(), sizeof(Result), [&](std::size_t job, void* into) {
            const Result result = work(job);
            std::memcpy(into, &result, sizeof(result));
        });
        return results;
    }

    using Job = std::function<void(std::size_t job, void* result)>;

    /// Runs `work` in a copy of this process and waits for it; whether it did not throw.
    static bool InCopy(const std::function<void()>& work);

    /// As `Map`, for results that are `resultSize` bytes each.
    void Run(std::string_view title, std::size_t jobs, void* results, std::size_t resultSize, const Job& job) const;

private:
    int count;
    std::function<void(std::size_t)> prepare;
    std::function<void()> finish;
};

}  // namespace levels
