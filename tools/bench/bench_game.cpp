/*
 * Plays the whole game without a window and measures what its frames cost. The display is wrapped
 * so that the painter's processor time can be told from the rest, and a frame's figures are
 * differences between counters read before and after it. Other functions start child programs and
 * take their output and resource use from the kernel, or read the levels' winning commands from
 * text files, once per process.
 */
#include "bench_game.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/settings.hpp"
#include "desktop/base_platform.hpp"
#include "desktop/headless/headless_platform.hpp"
#include "desktop/services/worker_thread.hpp"
#include "engine/formats/files.hpp"
#include "engine/formats/text.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/search.hpp"
#include "game/play/game_controller.hpp"

namespace bench {
namespace {

// Counts the calling thread's work only: sleeping and the work of other threads, such as picture
// decoding, are left out.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Hands everything on to the display's own painter, and keeps the processor time that it takes.
class TimedPainter final : public platform::Painter {
public:
    explicit TimedPainter(platform::Painter& inner) : inner(inner) {}

    template <class Call>
    auto Timed(Call call) {
        // Adds the time in a destructor, which runs after the call has made its result. So one
        // template serves calls with and without a result, and a call that throws is timed too.
        struct Adder {
            double& seconds;
            double start;
            ~Adder() { seconds += ThreadSeconds() - start; }
        } adder{seconds, ThreadSeconds()};
        return call();
    }

    std::unique_ptr<platform::DisplayTexture> CreateTexture(glm::ivec2 size, platform::TextureUse use) override {
        return Timed([&] { return inner.CreateTexture(size, use); });
    }
    void Begin(platform::DisplayTexture* target, platform::Pixel background) override {
        Timed([&] { inner.Begin(target, background); });
    }
    void Draw(platform::DisplayTexture& texture, platform::PixelArea clip, std::span<const platform::Vertex> vertices,
              std::span<const int> indices) override {
        Timed([&] { inner.Draw(texture, clip, vertices, indices); });
    }
    std::vector<platform::Pixel> ReadScreen() override {
        return Timed([&] { return inner.ReadScreen(); });
    }
    void Present() override {
        Timed([&] { inner.Present(); });
    }

    // Only grows; whoever wants the share of one frame subtracts two readings.
    double seconds = 0;

private:
    platform::Painter& inner;
};

}  // namespace

// Passes the display's answers through but hands out a timed painter. It stands outside the
// unnamed namespace because the header declares a pointer to it.
class TimedDisplay final : public platform::Display {
public:
    explicit TimedDisplay(std::unique_ptr<platform::Display> inner) : inner(std::move(inner)) {}

    glm::ivec2 Size() const override { return inner->Size(); }
    platform::Insets UnsafeInsets() const override { return inner->UnsafeInsets(); }
    platform::Painter* GetPainter() override {
        platform::Painter* own = inner->GetPainter();
        // Wrapped at the first request and kept, so the time adds up over all later ones. A
        // display without a painter still gives null.
        if (own && !painter) painter.emplace(*own);
        return own ? &*painter : nullptr;
    }
    double PainterSeconds() const { return painter ? painter->seconds : 0; }

private:
    std::unique_ptr<platform::Display> inner;
    std::optional<TimedPainter> painter;
};

DrivenGame::DrivenGame(const std::vector<std::string>& settings) {
    desktop::Options options = app::DefaultOptions();
    for (const std::string& setting : settings) app::ApplySetting(options, setting);
    // Set after the settings, so that none of them can send the saves elsewhere.
    options.dataFolder = folder.Path();
    platform::Platform platform = desktop::MakeHeadlessPlatform(options, 1);
    platform.workers = desktop::MakeWorkerThread(*platform.answers);
    auto timed = std::make_unique<TimedDisplay>(std::move(platform.display));
    // The platform takes ownership and moves into the driver, so this plain pointer is good for as
    // long as the driver lives.
    display = timed.get();
    platform.display = std::move(timed);
    driver = std::make_unique<drive::Driver>(std::move(platform));
    // Runs the first frame here, so that its work does not fall into a measured one.
    driver->RunFrames();
}

double DrivenGame::PainterSeconds() const {
    return display->PainterSeconds();
}

// Members go in reverse order, so the driver ends before the folder that it saves into.
DrivenGame::~DrivenGame() = default;

void DrivenGame::Execute(std::string_view commands) {
    for (const std::string_view command : engine::Split(commands, ';')) {
        // A semicolon at the end of a line leaves an empty piece, which is no command.
        if (engine::Trimmed(command).empty()) continue;
        const engine::Json reply = driver->Execute(engine::Trimmed(command));
        // A reply without "ok" counts as a failure. The commands after the failed one are not run.
        if (!reply["ok"].Or(false)) throw std::runtime_error(fmt::format("{}: {}", command, reply["error"].Or("")));
    }
}

bool DrivenGame::LevelIsOver() {
    const auto* room = engine::FindInScene<game::GameController>();
    // A scene without a controller counts as over too, so a loop that waits for the end does not
    // hang there.
    return !room || room->Outcome() != game::LevelOutcome::Playing;
}

TimedFrame RunDrawnFrame(DrivenGame& game) {
    const long filesBefore = engine::Resources::Current().FilesRead();
    const double painterBefore = game.PainterSeconds();
    const long allocationsBefore = Allocations();
    const auto wallBefore = MonotonicSeconds();
    // Read last, so that taking the other readings is not charged to the frame's processor time.
    const double processorBefore = ThreadSeconds();
    game.Driver().RunFrames();
    TimedFrame frame;
    // Must be read between running and drawing, as it marks where the one ends and the other
    // begins.
    frame.update = (ThreadSeconds() - processorBefore) * 1e3;
    frame.drawn = engine::DrawFrame();
    frame.processor = (ThreadSeconds() - processorBefore) * 1e3;
    // What is left after the update and the painter: with 5 ms in all, 2 ms of update and 1 ms of
    // painting, the draw list took 2 ms.
    frame.drawList = frame.processor - frame.update - (game.PainterSeconds() - painterBefore) * 1e3;
    frame.wall = (MonotonicSeconds() - wallBefore) * 1e3;
    // Covers the allocations of all threads, unlike the processor times above.
    frame.allocations = Allocations() - allocationsBefore;
    frame.filesRead = engine::Resources::Current().FilesRead() - filesBefore;
    return frame;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // Takes the nearest value and does not blend two: for five values, 0.5 gives index 2 and 0.95
    // gives 3.8, rounded to 4, the largest.
    const auto index = static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    return values[std::min(index, values.size() - 1)];
}

std::string BuiltProgram(std::string_view name) {
    // The link names the running program itself, so the current folder does not matter.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

pid_t Start(const std::vector<std::string>& command, const std::string& input, int output) {
    // A copy, because argv wants pointers to writable text. They point into these strings, which
    // must stay unchanged until the child has started.
    std::vector<std::string> words = command;
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    // The duplicate stays open in the new program even if `output` itself is marked to close on
    // exec.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // Does not search PATH, so the first word must be a path. Failure comes back as the result,
    // not in errno.
    const int failed = posix_spawn(&child, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error("Cannot start " + words.front());
    return child;
}

ChildRun RunToEnd(const std::vector<std::string>& command, const std::string& input) {
    std::array<int, 2> pipe{};
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
    pid_t child = 0;
    try {
        child = Start(command, input, pipe[1]);
    } catch (...) {
        close(pipe[0]);
        close(pipe[1]);
        throw;
    }
    // While this process held a writing end, the loop below would not see the end of the output.
    close(pipe[1]);
    ChildRun run;
    std::array<char, 256> buffer{};
    // Reads before waiting: a child that fills the pipe would block, and waiting for it first
    // would hang both.
    for (ssize_t got = 0; (got = read(pipe[0], buffer.data(), buffer.size())) > 0;)
        run.output.append(buffer.data(), got);
    close(pipe[0]);
    int status = 0;
    rusage usage{};
    // Gives the status together with the usage of this one child, not the sum over all children.
    wait4(child, &status, 0, &usage);
    // A child ended by a signal has not exited and counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", fmt::join(command, " "), run.output));
    }
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
    };
    run.processorSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return run;
}

ChildRun RunChild(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{BuiltProgram("vorlak-bench"), "--child"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunToEnd(command);
}

namespace {

/// Files below /proc tell no size, so they are read to their end.
std::string ReadProcFile(pid_t process, std::string_view name) {
    std::ifstream file(fmt::format("/proc/{}/{}", process, name));
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

long StatusKilobytes(pid_t process, std::string_view key) {
    const std::string status = ReadProcFile(process, "status");
    for (const std::string_view line : engine::Split(status, '\n')) {
        // The colon makes the key match as a whole: "VmRSS" finds "VmRSS:", but "Vm" does not.
        if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ':') {
            // stol skips the blanks before the number and stops at the unit after it.
            return std::stol(std::string(line.substr(key.size() + 1)));
        }
    }
    // Also the answer when the process is gone, since its file then reads as empty.
    return 0;
}

double ProcessorSeconds(pid_t process) {
    const std::string stat = ReadProcFile(process, "stat");
    if (stat.rfind(')') == std::string::npos) return 0;
    // The name in brackets may hold spaces; user and system time are the 12th and 13th fields after it.
    const std::vector<std::string_view> fields = engine::Split(stat.substr(stat.rfind(')') + 2), ' ');
    if (fields.size() < 13) return 0;
    const double ticks = std::stod(std::string(fields[11])) + std::stod(std::string(fields[12]));
    // The kernel counts in ticks: at 100 a second, 250 ticks are 2.5 seconds.
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

namespace {

// Two lists in step: the same index gives a level and its solution.
struct Campaign {
    std::vector<std::string> levels;
    std::vector<std::string> solutions;
};

const Campaign& TheCampaign() {
    // Read at the first call and kept. If reading throws, the next call tries again.
    static const Campaign campaign = [] {
        Campaign read;
        const auto folder = std::filesystem::canonical(desktop::AssetFolder()).parent_path() / "tests" / "solutions";
        for (const std::string mode : {"Standard", "Grenades", "Hard", "Puzzle"}) {
            // A missing file reads as empty; it is an error only if no mode yields a level.
            const std::string text = engine::ReadWholeFile(folder / (mode + ".txt")).value_or("");
            for (const std::string_view line : engine::Split(text, '\n')) {
                const std::size_t colon = line.find(':');
                if (colon == std::string_view::npos) continue;
                // The line "3: shoot 3 -1" for Hard becomes "level Hard 3" and " shoot 3 -1". The
                // blank in front stays, and Execute trims it.
                read.levels.push_back(fmt::format("level {} {}", mode, engine::Trimmed(line.substr(0, colon))));
                read.solutions.emplace_back(line.substr(colon + 1));
            }
        }
        if (read.levels.empty()) throw std::runtime_error("The levels' solutions are missing");
        return read;
    }();
    return campaign;
}

}  // namespace

std::vector<std::string> AllLevels() {
    return TheCampaign().levels;
}

std::vector<std::string> AllSolutions() {
    return TheCampaign().solutions;
}

std::string SolutionOf(std::string_view level) {
    const Campaign& campaign = TheCampaign();
    // Compares the whole text, so the level must be spelt as AllLevels gives it.
    const auto found = std::ranges::find(campaign.levels, level);
    if (found == campaign.levels.end()) throw std::runtime_error(fmt::format("{} has no solution", level));
    return campaign.solutions[found - campaign.levels.begin()];
}

}  // namespace bench
