#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/answers.hpp"

namespace platform {

/// Runs work that would hold up a frame, such as decoding a large picture, away from the game's loop.
class Workers {
public:
    virtual ~Workers() = default;

    /// `job` may touch nothing that the game's loop uses. `done` follows on the loop, in a later frame.
    virtual void Run(std::function<void()> job, Answer<> done) = 0;
    /// Hands the answers of the jobs that have ended to the queue. The engine calls it once per frame.
    virtual void Poll() = 0;
    virtual bool IsBusy() const = 0;
};

/// Runs each job on the game's loop at the next poll, so that the frame in which it ends never depends on the
/// machine's speed.
class JobsOnTheLoop final : public Workers {
public:
    explicit JobsOnTheLoop(AnswerQueue& answers) : answers(answers) {}

    void Run(std::function<void()> job, Answer<> done) override {
        waiting.emplace_back(std::move(job), std::move(done));
    }
    void Poll() override {
        for (auto& [job, done] : std::exchange(waiting, {})) {
            job();
            answers.Post(std::move(done));
        }
    }
    bool IsBusy() const override { return !waiting.empty(); }

private:
    AnswerQueue& answers;
    std::vector<std::pair<std::function<void()>, Answer<>>> waiting;
};

}  // namespace platform
