/*
 * Runs jobs one after another on a background thread and reports their ends on the game's loop.
 * `Run` puts a job in `waiting`, `Work` executes it and moves its answer to `ended`, and `Poll`
 * posts those answers to the queue. The mutex guards both lists and `stopping`; the game must keep
 * calling `Poll`, or no answer arrives.
 */
#include "desktop/services/worker_thread.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace desktop {
namespace {

class WorkerThread final : public platform::Workers {
public:
    explicit WorkerThread(platform::AnswerQueue& answers) : answers(answers), thread([this] { Work(); }) {}
    ~WorkerThread() override {
        {
            // Set under the lock; otherwise the thread could test the flag, miss the notification
            // and sleep on while `join` waits.
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        // Waits for a job that is already running. Answers not yet polled are dropped.
        thread.join();
    }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Run(std::function<void()> job, platform::Answer<> done) override {
        {
            const std::lock_guard lock(mutex);
            waiting.emplace_back(std::move(job), std::move(done));
        }
        ++unanswered;
        wake.notify_one();
    }

    void Poll() override {
        std::vector<platform::Answer<>> answered;
        {
            const std::lock_guard lock(mutex);
            answered = std::exchange(ended, {});
        }
        unanswered -= static_cast<int>(answered.size());
        for (platform::Answer<>& done : answered) answers.Post(std::move(done));
    }

    // Counts jobs until `Poll` collects them: after three calls of `Run` and one finished job, the
    // next `Poll` lowers the count from 3 to 2.
    bool IsBusy() const override { return unanswered > 0; }

private:
    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !waiting.empty(); });
            if (stopping) return;
            auto [job, done] = std::move(waiting.front());
            waiting.pop_front();
            // Unlocked while the job runs, so that `Run` and `Poll` do not hold up the game. A job
            // must not throw: an exception leaving the thread ends the process.
            lock.unlock();
            job();
            lock.lock();
            ended.push_back(std::move(done));
        }
    }

    platform::AnswerQueue& answers;
    /// Counted on the game's loop alone.
    int unanswered = 0;

    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::deque<std::pair<std::function<void()>, platform::Answer<>>> waiting;
    std::vector<platform::Answer<>> ended;

    // Declared last, so that the members `Work` uses exist before the thread starts.
    std::thread thread;
};

}  // namespace

std::unique_ptr<platform::Workers> MakeWorkerThread(platform::AnswerQueue& answers) {
    return std::make_unique<WorkerThread>(answers);
}

}  // namespace desktop
