/*
 * Runs a program as a child with its own home folder and a short environment, its input and output
 * being files in that folder. The constructor starts it and the destructor makes sure it is gone.
 * HasEnded alone collects the exit status, except after a forced kill, and Wait and the destructor
 * poll it through Eventually.
 */
#include "support/process.hpp"

#include <csignal>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "desktop/base_platform.hpp"
#include "engine/formats/files.hpp"

namespace test {
namespace {

// Added to the signal number, as shells do: a program ended by SIGKILL, which is 9, gives 137.
constexpr int KILLED = 128;

// The pointers lead into the given strings, which must stay alive and unchanged while they are
// used.
std::vector<char*> NullEnded(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

std::string BuiltProgram(const std::string& name) {
    return desktop::AssetFolder().parent_path() / name;
}

Process::Process(const std::vector<std::string>& command, const Setup& setup) {
    std::vector<std::string> arguments = command;
    std::vector<std::string> environment = setup.environment;
    environment.insert(environment.end(), {"HOME=" + home.Path().string(), "SDL_AUDIODRIVER=dummy"});
    // Nothing else of the tests' own environment is passed on. Variables that are not set are left
    // out.
    for (const std::string name : {"PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (const char* value = std::getenv(name.c_str())) environment.push_back(name + '=' + value);
    }
    // The temporary stream closes at the end of this statement, so the input is complete before
    // the program opens it.
    std::ofstream(home.Path() / "input") << setup.input;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, (home.Path() / "input").c_str(), O_RDONLY, 0);
    // With files in place of pipes the program cannot block on a full pipe while nobody reads.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (home.Path() / "output").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (home.Path() / "errors").c_str(), O_WRONLY | O_CREAT, 0600);
    const int error = posix_spawnp(&id, command.front().c_str(), &files, nullptr, NullEnded(arguments).data(),
                                   NullEnded(environment).data());
    posix_spawn_file_actions_destroy(&files);
    // posix_spawnp returns its error and need not set errno. The file actions are freed before the
    // throw.
    if (error != 0) throw std::system_error(error, std::generic_category(), command.front());
}

Process::~Process() {
    // Asked first, so that an X server can take its socket away.
    Signal(SIGTERM);
    // Up to two minutes are allowed for a clean exit. SIGKILL cannot be ignored, so the blocking
    // wait after it ends.
    if (Eventually([this] { return HasEnded(); })) return;
    Signal(SIGKILL);
    waitpid(id, nullptr, 0);
}

bool Process::HasEnded() {
    // waitpid gives 0 while the program runs. Once it has given the id, that id may be used for
    // another process, so a known status is never asked for again.
    if (int result = 0; !status && waitpid(id, &result, WNOHANG) == id) {
        status = WIFEXITED(result) ? WEXITSTATUS(result) : KILLED + WTERMSIG(result);
    }
    return status.has_value();
}

int Process::Wait() {
    if (!Eventually([this] { return HasEnded(); })) throw std::runtime_error("The program hangs: " + Errors());
    return *status;
}

void Process::Signal(int number) const {
    // After the status has been collected the id may belong to another process.
    if (!status) kill(id, number);
}

std::string Process::Output() const {
    return engine::ReadWholeFile(home.Path() / "output").value_or("");
}

std::string Process::Errors() const {
    return engine::ReadWholeFile(home.Path() / "errors").value_or("");
}

}  // namespace test
