#include <numeric>
#include <thread>

#include <CLI/CLI.hpp>

#include "desktop/base_platform.hpp"
#include "levels/judge.hpp"
#include "levels/sheet.hpp"
#include "levels/solver.hpp"

namespace levels {
namespace {

struct Options {
    std::optional<GameMode> mode;
    int number = 0;
    std::pair<int, int> range{1, INT_MAX};
    std::filesystem::path solutions;
    int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
    int width = 540;
    int tries = 200;
    std::string file;
    std::string plan;
    bool save = false;
    SearchOptions search;
};

/// The tool's commands. Each returns whether all was well.
class Tool {
public:
    explicit Tool(const Options& options)
        : options(options),
          tester({options.width, options.width * 16 / 9}),
          workers(options.jobs, [this](int number) { tester.BecomeWorker(number); }) {}

    bool Solve() {
        SearchOptions search = options.search;
        search.opening = ParsePlan(options.plan);
        const std::optional<Plan> plan = levels::Solve(tester, workers, {*options.mode, options.number}, search);
        if (!plan) throw std::runtime_error("no sound solution was found");
        Keep(*plan);
        return true;
    }

    bool Try() {
        const LevelId level{*options.mode, options.number};
        const Plan plan = ParsePlan(options.plan);
        const std::optional<Remark> flaw = FindFlaw(tester, level, plan);
        if (flaw) fmt::print("{}: FAILS: {}\n", level.Text(), flaw->Text());
        // Kept even with a flaw, so that a sheet can show where it goes wrong.
        Keep(plan);
        return !flaw;
    }

    bool Verify() {
        const std::vector<LevelId> all = Chosen();
        const auto flaws = workers.Map("verify", all.size(), [&](std::size_t i) -> std::optional<Remark> {
            try {
                return levels::Verify(tester, all[i], SolutionFile(options.solutions, all[i].mode).Find(all[i].number));
            } catch (const std::exception& failure) {
                return std::string(failure.what());
            }
        });
        for (std::size_t i = 0; i < all.size(); ++i) {
            fmt::print("{}: {}\n", all[i].Text(), flaws[i] ? fmt::format("FAILS: {}", flaws[i]->Text()) : "ok");
        }
        return !all.empty() && std::ranges::none_of(flaws, &std::optional<Remark>::has_value);
    }

    bool Odds() {
        const std::vector<LevelId> all = Chosen();
        const std::vector<float> odds =
            workers.Map("odds", all.size(), [&](std::size_t i) { return OddsOfLuck(tester, all[i], options.tries); });
        for (std::size_t i = 0; i < all.size(); ++i) fmt::print("{}: {:.1f} %\n", all[i].Text(), odds[i] * 100);
        fmt::print("mean: {:.1f} %\n", std::reduce(odds.begin(), odds.end()) * 100 / static_cast<float>(odds.size()));
        return true;
    }

    bool Sheet() {
        DrawSheet(tester, Chosen(), SolutionFile(options.solutions, *options.mode)).SavePng(options.file);
        return true;
    }

private:
    void Keep(const Plan& plan) const {
        fmt::print("{}: {}\n", options.number, PlanText(plan));
        if (options.save) SolutionFile(options.solutions, *options.mode).Save(options.number, plan);
    }

    std::vector<LevelId> Chosen() const {
        std::vector<LevelId> chosen;
        for (const GameMode mode : game::PLAYABLE_MODES) {
            if (options.mode.value_or(mode) != mode) continue;
            std::ranges::copy_if(Playtester::LevelsOf(mode), std::back_inserter(chosen), [this](LevelId level) {
                return level.number >= options.range.first && level.number <= options.range.second;
            });
        }
        if (chosen.empty()) throw std::runtime_error("there is no such level");
        return chosen;
    }

    const Options& options;
    Playtester tester;
    Workers workers;
};

int Main(int argc, char** argv) {
    Options options;
    options.solutions = std::filesystem::canonical(desktop::AssetFolder()).parent_path() / "tests" / "solutions";
    bool (Tool::*chosen)() = nullptr;

    std::map<std::string, GameMode> modes;
    for (const GameMode mode : game::PLAYABLE_MODES) modes.emplace(engine::EnumName(mode), mode);

    CLI::App program("Solves, checks and draws Vorlak's levels in the real game.", "vorlak-levels");
    program.require_subcommand(1)->fallthrough();
    program.add_option("--solutions", options.solutions, "The folder of the solution files");
    program.add_option("-j,--jobs", options.jobs, "How many processes work")->check(CLI::PositiveNumber);

    const auto addCommand = [&](const char* name, const char* help, bool (Tool::*run)(), bool needsMode) {
        CLI::App* command = program.add_subcommand(name, help)->callback([&chosen, run] { chosen = run; });
        const auto setMode = [&](const std::string& mode) { options.mode = modes.at(mode); };
        command->add_option_function<std::string>("MODE", setMode)->check(CLI::IsMember(modes))->required(needsMode);
        return command;
    };
    CLI::App* solve = addCommand("solve", "Search the most forgiving solution", &Tool::Solve, true);
    CLI::App* attempt = addCommand("try", "Check a solution of your own", &Tool::Try, true);
    CLI::App* verify =
        addCommand("verify", "Replay the saved solutions, also a little off and late", &Tool::Verify, false);
    CLI::App* odds = addCommand("odds", "Measure how often random shots earn three stars", &Tool::Odds, false);
    CLI::App* sheet = addCommand("sheet", "Draw levels with their solutions on one picture", &Tool::Sheet, true);

    for (CLI::App* command : {solve, attempt}) {
        command->add_option("N", options.number, "The level")->required();
        command->add_flag("--save", options.save, "Write it to the solution file");
    }
    for (CLI::App* command : {verify, odds, sheet})
        command->add_option("--levels", options.range, "The first and the last");
    solve->add_option("--after", options.plan, "Go on from these shots: 'shoot 3 -1; wait 2; shoot 0 5'");
    solve->add_option("--waits", options.search.waits, "The waits to try before each shot");
    solve->add_option("--angles", options.search.angles, "Try only directions between these, in degrees from +x");
    solve->add_option("--patience", options.search.patience, "The quiet seconds after which a shot has played out");
    solve->add_option("--breadth", options.search.breadth, "How many positions to follow up after each shot");
    attempt->add_option("SHOTS", options.plan, "As in a solution file")->required();
    odds->add_option("--tries", options.tries, "For each level")->check(CLI::PositiveNumber);
    sheet->add_option("FILE", options.file, "The PNG to write")->required();
    sheet->add_option("--width", options.width, "Of one level, in pixels")->check(CLI::Range(90, 2160));

    try {
        program.parse(argc, argv);
        Tool tool(options);
        return (tool.*chosen)() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& failure) {
        return program.exit(failure) == 0 ? EXIT_SUCCESS : 2;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "vorlak-levels: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace levels

// Main reports every failure; should a report itself throw, ending the program is right.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    return levels::Main(argc, argv);
}
