#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

#include "desktop/headless/temp_folder.hpp"
#include "drive/driver.hpp"
#include "engine/render/render_system.hpp"

namespace bench {

/// How many times this program has allocated from the heap so far.
long Allocations();

/// The whole game on a virtual clock, saving into a temporary folder. It draws only when told to. Its pictures are
/// decoded on a thread of their own, as in a window.
class DrivenGame {
public:
    /// `settings` as `--set` takes them.
    explicit DrivenGame(const std::vector<std::string>& settings = {});
    ~DrivenGame();
    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;

    drive::Driver& Driver() { return *driver; }
    /// The processor time that this thread has spent in the display's painter.
    double PainterSeconds() const;
    /// Runs the commands of a solution line ("shoot 3 -1; wait 1.5") or of the driver's protocol. Throws on an error.
    void Execute(std::string_view commands);
    /// True once the level is won or lost.
    bool LevelIsOver();

private:
    desktop::TempFolder folder;
    const class TimedDisplay* display = nullptr;
    std::unique_ptr<drive::Driver> driver;
};

/// One frame, drawn as the game would draw it.
struct TimedFrame {
    /// Wall time and this thread's processor time, in milliseconds.
    double wall = 0;
    double processor = 0;
    /// The processor time of the frame without drawing it, and of building what it draws, without the painter's work.
    double update = 0;
    double drawList = 0;
    engine::DrawStats drawn;
    /// Files read from the game's assets.
    long filesRead = 0;
    long allocations = 0;
};

/// Runs a frame and draws it.
TimedFrame RunDrawnFrame(DrivenGame& game);

/// The `share` (0..1) point of the sorted values.
double Percentile(std::vector<double> values, double share);

/// The one line that a child run of this program writes, and how it ended.
struct ChildRun {
    std::string output;
    /// The processor time of the child, from the kernel.
    double processorSeconds = 0;
};

/// Runs a program to its end, its output caught and its errors dropped. Throws unless it succeeds.
ChildRun RunToEnd(const std::vector<std::string>& command, const std::string& input = "/dev/null");
/// Runs this program again as `vorlak-bench --child NAME ARGUMENTS...`.
ChildRun RunChild(const std::vector<std::string>& arguments);
/// Starts a program with its input read from a file and its output into `output`; gives its process id.
pid_t Start(const std::vector<std::string>& command, const std::string& input, int output);
/// A line of /proc/PID/status, such as "VmRSS", in kilobytes.
long StatusKilobytes(pid_t process, std::string_view key);
/// The processor time a running process has used so far.
double ProcessorSeconds(pid_t process);
/// The games' levels, one "level MODE N" command each.
std::vector<std::string> AllLevels();
/// The winning commands of each level, in the same order.
std::vector<std::string> AllSolutions();
/// The winning commands of one level, given as "level MODE N".
std::string SolutionOf(std::string_view level);
/// A program built beside this one.
std::string BuiltProgram(std::string_view name);
/// Seconds on the monotonic clock, which child processes share.
double MonotonicSeconds();

/// The children this program can be run as; each returns the exit status.
int LaunchChild(double spawnedAt);
int GameMemoryChild();

}  // namespace bench
