#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/temp_folder.hpp"

namespace test {

/// Polls `condition` in real time; false if it does not come true within a limit that suits a very busy machine.
bool Eventually(const std::function<bool()>& condition);

/// A program that is built beside the tests.
std::string BuiltProgram(const std::string& name);

/// A running program, which is ended with this object. It sees neither the user's desktop, sound device and locale nor
/// their saves.
class Process {
public:
    struct Setup {
        std::string input;
        /// Each is "NAME=value".
        std::vector<std::string> environment;
    };

    explicit Process(const std::vector<std::string>& command, const Setup& setup = {});
    ~Process();

    /// Waits for the exit status; 128 plus the number of the signal that killed it. Throws when the program hangs.
    int Wait();
    void Signal(int number) const;

    /// What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    bool HasEnded();

    TempFolder home;
    pid_t id = 0;
    std::optional<int> status;
};

}  // namespace test
