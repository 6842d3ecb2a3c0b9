/*
 * Runs the registered benchmarks or, when started with `--child NAME`, a single measurement whose
 * result becomes the exit code.
 */
#include <string_view>

#include <benchmark/benchmark.h>

#include "bench_game.hpp"

namespace {

/// Some figures need a process of their own: `vorlak-bench --child NAME ...` is one.
int RunAsChild(std::string_view name, std::span<char*> arguments) {
    if (name == "launch" && arguments.size() == 1) return bench::LaunchChild(std::stod(arguments.front()));
    if (name == "game-memory") return bench::GameMemoryChild();
    // An unknown name ends here, and so does `launch` without exactly one argument.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // With argc of 3 the span of arguments is empty.
    if (argc >= 3 && std::string_view(argv[1]) == "--child") return RunAsChild(argv[2], {argv + 3, argv + argc});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
