/*
 * Reads the command line of a tool for game levels and runs one of six commands on them. Parsing
 * fills one set of options and stores the chosen command as a pointer to a member function. Only
 * then is the object that runs the game built, because its screen size and number of workers come
 * from those options. The commands that take several levels pick them by mode and range, pass them
 * to the shared game and workers, and match the results to the levels by index. What a command
 * returns or throws becomes the exit status.
 */
#include <numeric>
#include <regex>
#include <set>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include "desktop/base_platform.hpp"
#include "engine/formats/files.hpp"
#include "game/play/game_mode_data.hpp"
#include "game/play/level_setup.hpp"
#include "levels/judge.hpp"
#include "levels/sheet.hpp"
#include "levels/solver.hpp"

namespace levels {
namespace {

// The parser writes these fields and the tool later reads them by reference. The defaults are what
// a command gets when an option is not given. `plan` serves two commands: the opening shots for
// `solve` and the whole solution for `try`.
struct Options {
    // Empty means all playable modes. Commands that dereference it rely on the parser to insist on
    // a mode.
    std::optional<GameMode> mode;
    int number = 0;
    // Both ends are included, so the default leaves out no level numbered from 1.
    std::pair<int, int> range{1, INT_MAX};
    std::filesystem::path solutions;
    // `hardware_concurrency` may return 0 when the count is unknown, and the maximum then still
    // leaves one process.
    int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
    int width = 540;
    bool tall = false;
    int tries = 200;
    std::string file;
    std::string plan;
    bool save = false;
    SearchOptions search;
};

/// The tool's commands. Each returns whether all was well.
class Tool {
public:
    // The height follows from the width in whole numbers: 540 gives 540 * 16 / 9 = 960, or 540 *
    // 21 / 9 = 1260 when tall. Both callbacks reach the tester through `this`, so the object must
    // stay where it was built.
    explicit Tool(const Options& options)
        : options(options),
          tester({options.width, options.width * (options.tall ? 21 : 16) / 9}),
          workers(
              options.jobs, [this](std::size_t number) { tester.BecomeWorker(number); },
              [this] { tester.LeaveWorker(); }) {}

    bool Solve() {
        SearchOptions search = options.search;
        // Without `--after` the text is empty and parses to a plan of no shots.
        search.opening = ParsePlan(options.plan);
        const std::optional<Plan> plan = levels::Solve(tester, workers, {*options.mode, options.number}, search);
        // Throwing here skips `Keep`, so a failed search leaves the solution file as it was.
        if (!plan) throw std::runtime_error("no sound solution was found");
        Keep(*plan);
        return true;
    }

    bool Try() {
        const LevelId level{*options.mode, options.number};
        const Plan plan = ParsePlan(options.plan);
        const std::optional<Remark> flaw = FindFlaw(tester, workers, level, plan);
        if (flaw) fmt::print("{}: FAILS: {}\n", level.Text(), flaw->Text());
        // Kept even with a flaw, so that a sheet can show where it goes wrong.
        Keep(plan);
        return !flaw;
    }

    bool Verify() {
        const std::vector<LevelId> all = Chosen();
        // The checks keep the order of the levels, which is why one index serves `all` and `flaws`
        // below.
        const std::vector<Check> checks = ChecksOf(all, true);
        const std::vector<std::optional<Remark>> flaws = Judge(tester, workers, checks);
        for (std::size_t i = 0; i < all.size(); ++i) {
            fmt::print("{}: {}\n", all[i].Text(), flaws[i] ? fmt::format("FAILS: {}", flaws[i]->Text()) : "ok");
        }
        // One flaw is enough to make the command fail, but only after each level has had its line
        // printed.
        return !all.empty() && std::ranges::none_of(flaws, &std::optional<Remark>::has_value);
    }

    bool Odds() {
        const std::vector<LevelId> all = Chosen();
        const std::vector<Luck> odds = OddsOfLuck(tester, workers, all, options.tries);
        float sum = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            fmt::print("{}: {:.1f} % three stars, {:.1f} % wins\n", all[i].Text(), odds[i].threeStars * 100,
                       odds[i].wins * 100);
            sum += odds[i].threeStars;
        }
        // The mean gives each level the same weight: shares of 0.25 and 0.75 print as 50.0 %.
        // `Chosen` throws rather than return an empty list, so there is a level to divide by.
        fmt::print("mean: {:.1f} % three stars\n", sum * 100 / static_cast<float>(odds.size()));
        return true;
    }

    bool Table() {
        const std::vector<LevelId> all = Chosen();
        const std::vector<Check> checks = ChecksOf(all, false);
        const std::vector<std::optional<float>> windows = FirstWindows(tester, workers, checks);
        const std::vector<Luck> odds = OddsOfLuck(tester, workers, all, options.tries);
        // This looks at the levels of all modes, not just the chosen ones, since whether a piece
        // is new depends on what the player met before.
        const std::map<std::pair<GameMode, int>, std::vector<std::string>> pieces = NewPieces();

        fmt::print("| level | first shot's window | three stars by chance | new pieces |\n|---|--:|--:|---|\n");
        for (std::size_t i = 0; i < all.size(); ++i) {
            // A missing window prints "none", one that reached the limit of 60 prints "60° or
            // more", and 12.5 prints "12.50°".
            const std::string window = !windows[i]                    ? "none"
                                       : *windows[i] >= WIDEST_WINDOW ? fmt::format("{:g}° or more", WIDEST_WINDOW)
                                                                      : fmt::format("{:.2f}°", *windows[i]);
            // A level that introduces nothing has no entry, so the search may fail and the cell
            // then stays empty.
            const auto found = pieces.find({all[i].mode, all[i].number});
            fmt::print("| {} | {} | {:.1f} % | {} |\n", all[i].Text(), window, odds[i].threeStars * 100,
                       found == pieces.end() ? "" : fmt::format("{}", fmt::join(found->second, ", ")));
        }
        return true;
    }

    // The parser requires a mode for this command, so the chosen levels all belong to the one
    // solution file opened here.
    bool Sheet() {
        DrawSheet(tester, workers, Chosen(), SolutionFile(options.solutions, *options.mode)).SavePng(options.file);
        return true;
    }

private:
    // The printed line has the form of a line in a solution file. Saving loads the file again
    // first, so the plans of the other levels are kept.
    void Keep(const Plan& plan) const {
        fmt::print("{}: {}\n", options.number, PlanText(plan));
        if (options.save) SolutionFile(options.solutions, *options.mode).Save(options.number, plan);
    }

    // The checks point into `solutions` and own no plans. They hold until the next call, which
    // replaces that map.
    std::vector<Check> ChecksOf(const std::vector<LevelId>& levels, bool whole) {
        std::map<GameMode, SolutionFile> files;
        for (const GameMode mode : game::PLAYABLE_MODES) files.emplace(mode, SolutionFile(options.solutions, mode));
        // The files must be in the member before pointers are taken: plans in a local map would be
        // gone once this returns.
        solutions = std::move(files);
        std::vector<Check> checks;
        // `at` finds a file for each playable mode. A level without a saved plan gets a null
        // pointer.
        for (const LevelId level : levels)
            checks.push_back({level, solutions.at(level.mode).Find(level.number), whole});
        return checks;
    }

    /// The pieces that each level shows first, in the order in which a player meets the levels: a mode opens at the
    /// stars of its first world, and each level passed in it brings three more. The timers have no look of their own:
    /// a player meets what they drive. The poles of an electric wall and the boss's pupils are met as that wall and
    /// that boss.
    static std::map<std::pair<GameMode, int>, std::vector<std::string>> NewPieces() {
        // The captured name drops "Props/" but keeps "Enemies/" or "Bosses/":
        // "Prefabs/Props/ElectricPole" gives "ElectricPole", while "Prefabs/Bosses/OstrelVannick"
        // gives "Bosses/OstrelVannick".
        const std::regex piece(R"(Prefabs/(?:Props/)?((?:Enemies/|Bosses/)?[A-Za-z0-9]+)\b)");
        const std::set<std::string> notPieces{"Level", "Player", "GrenadePlayer", "Tutorials", "Timer", "Repeater"};
        const std::map<std::string, std::string> partOf{{"ElectricPole", "ElectricWall"},
                                                        {"Bosses/OstrelVannickPupil", "Bosses/OstrelVannick"}};
        // Stars needed, then the mode's place in the list, then the level itself.
        std::vector<std::tuple<int, std::size_t, LevelId>> order;
        for (std::size_t rank = 0; rank < game::PLAYABLE_MODES.size(); ++rank) {
            const GameMode mode = game::PLAYABLE_MODES[rank];
            const int opensAt =
                game::GameModeDataManager::instance()->GetGameModeData(mode)->GetWorlds().front().starsToUnlock;
            for (const LevelId level : Playtester::LevelsOf(mode)) {
                // With three stars a level, level 5 of a mode that opens at 30 stars comes at 30 +
                // 3 * 4 = 42, and level 1 at 30 itself.
                order.emplace_back(opensAt + game::GameData::MAX_STARS * (level.number - 1), rank, level);
            }
        }
        // Only stars and rank are compared. Levels of one mode differ in stars and modes differ in
        // rank, so no two entries tie and the order is the same on each run.
        std::ranges::sort(order, [](const auto& a, const auto& b) {
            return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
        });

        // Shared by all modes: a piece met in one mode is no longer new in another.
        std::set<std::string> seen;
        std::map<std::pair<GameMode, int>, std::vector<std::string>> introduced;
        for (const auto& [stars, rank, level] : order) {
            const std::string file =
                desktop::AssetFolder() /
                (game::LevelsFactory::LevelsBuilder::GetLevelPath(level.mode, level.number) + ".yaml");
            // A level file that cannot be read counts as empty and introduces nothing. The text
            // needs a name of its own, because the matches refer to it.
            const std::string text = engine::ReadWholeFile(file).value_or("");
            for (auto match = std::sregex_iterator(text.begin(), text.end(), piece); match != std::sregex_iterator();
                 ++match) {
                const std::string found = (*match)[1];
                const auto whole = partOf.find(found);
                // A part takes the name of its whole before the test for duplicates, so a pole and
                // its wall are listed once, as "ElectricWall".
                const std::string& name = whole == partOf.end() ? found : whole->second;
                // `insert` reports true only for a name not seen before, so a piece that occurs
                // many times is listed at its first level alone.
                if (!notPieces.contains(name) && seen.insert(name).second) {
                    introduced[{level.mode, level.number}].push_back(name);
                }
            }
        }
        return introduced;
    }

    std::vector<LevelId> Chosen() const {
        std::vector<LevelId> chosen;
        for (const GameMode mode : game::PLAYABLE_MODES) {
            // Without a chosen mode, `value_or` compares the mode with itself, so none is skipped.
            if (options.mode.value_or(mode) != mode) continue;
            std::ranges::copy_if(Playtester::LevelsOf(mode), std::back_inserter(chosen), [this](LevelId level) {
                return level.number >= options.range.first && level.number <= options.range.second;
            });
        }
        // Callers can count on at least one level. `Main` prints the message and reports failure.
        if (chosen.empty()) throw std::runtime_error("there is no such level");
        return chosen;
    }

    // Refers to the options in `Main`, which outlive this object.
    const Options& options;
    std::map<GameMode, SolutionFile> solutions;
    // Declared before the workers, whose callbacks use it, so it is built before them and
    // destroyed after them.
    Playtester tester;
    Workers workers;
};

int Main(int argc, char** argv) {
    Options options;
    // Links are resolved first, so that the parent is the folder that really holds the assets.
    options.solutions = std::filesystem::canonical(desktop::AssetFolder()).parent_path() / "tests" / "solutions";
    // Set by the callback of the subcommand. Exactly one subcommand is required, so it is no
    // longer null once parsing succeeds.
    bool (Tool::*chosen)() = nullptr;

    std::map<std::string, GameMode> modes;
    for (const GameMode mode : game::PLAYABLE_MODES) modes.emplace(engine::EnumName(mode), mode);

    CLI::App program("Solves, checks and draws Vorlak's levels in the real game.", "vorlak-levels");
    // Falling through lets the program's own options, such as `--jobs`, also stand after the
    // subcommand.
    program.require_subcommand(1)->fallthrough();
    program.add_option("--solutions", options.solutions, "The folder of the solution files");
    program.add_option("-j,--jobs", options.jobs, "How many processes work")->check(CLI::PositiveNumber);

    const auto addCommand = [&](const char* name, const char* help, bool (Tool::*run)(), bool needsMode) {
        // `run` is captured by value because this parameter is gone by the time parsing calls
        // back, while `chosen` lives on in `Main`.
        CLI::App* command = program.add_subcommand(name, help)->callback([&chosen, run] { chosen = run; });
        const auto setMode = [&](const std::string& mode) { options.mode = modes.at(mode); };
        // The membership check turns away unknown names as a usage error, so `modes.at` finds its
        // key.
        command->add_option_function<std::string>("MODE", setMode)->check(CLI::IsMember(modes))->required(needsMode);
        return command;
    };
    CLI::App* solve = addCommand("solve", "Search the most forgiving solution", &Tool::Solve, true);
    CLI::App* attempt = addCommand("try", "Check a solution of your own", &Tool::Try, true);
    CLI::App* verify =
        addCommand("verify", "Replay the saved solutions, also a little off and late", &Tool::Verify, false);
    CLI::App* odds = addCommand("odds", "Measure how often random shots earn three stars", &Tool::Odds, false);
    CLI::App* table = addCommand("table", "List each level's first window, luck and new pieces", &Tool::Table, false);
    CLI::App* sheet = addCommand("sheet", "Draw levels with their solutions on one picture", &Tool::Sheet, true);

    for (CLI::App* command : {solve, attempt}) {
        command->add_option("N", options.number, "The level")->required();
        command->add_flag("--save", options.save, "Write it to the solution file");
    }
    // Takes two numbers: `--levels 3 7` means levels 3 to 7, both included.
    for (CLI::App* command : {verify, odds, table, sheet})
        command->add_option("--levels", options.range, "The first and the last");
    solve->add_option("--after", options.plan, "Go on from these shots: 'shoot 3 -1; wait 2; shoot 0 5'");
    solve->add_option("--waits", options.search.waits, "The waits to try before each shot");
    solve->add_option("--angles", options.search.angles, "Try only directions between these, in degrees from +x");
    solve->add_option("--patience", options.search.patience, "The quiet seconds after which a shot has played out");
    solve->add_option("--breadth", options.search.breadth, "How many positions to follow up after each shot");
    attempt->add_option("SHOTS", options.plan, "As in a solution file")->required();
    for (CLI::App* command : {odds, table}) {
        command->add_option("--tries", options.tries, "Random games for each level")->check(CLI::PositiveNumber);
    }
    sheet->add_option("FILE", options.file, "The PNG to write")->required();
    sheet->add_option("--width", options.width, "Of one level, in pixels")->check(CLI::Range(90, 2160));
    sheet->add_flag("--tall", options.tall, "On a 9:21 screen rather than 9:16");

    try {
        program.parse(argc, argv);
        // Must follow parsing, since the constructor already starts the game at the chosen size.
        Tool tool(options);
        return (tool.*chosen)() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& failure) {
        // A request for help also arrives as an exception, with code 0, and counts as success.
        // Wrong usage gives 2, apart from the failure status of a command. This handler must come
        // before the general one, which would catch parse errors too.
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
