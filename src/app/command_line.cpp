/*
 * Turns a program's arguments into options, hands them to the caller's function and turns what is
 * thrown into an exit status. Settings come in layers: the defaults, then the file of --config,
 * then each --set in the order given, so that a later one wins. The data folder is filled in last.
 * A wrong use travels as a UsageError up to RunProgram, which prints it.
 */
#include "app/command_line.hpp"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/settings.hpp"
#include "engine/formats/text.hpp"

namespace app {
namespace {

constexpr int EXIT_USAGE = 2;

std::filesystem::path DefaultDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    // An unset variable gives an empty path, which is not absolute, so it is passed over just like
    // a relative XDG_DATA_HOME.
    if (const auto dataHome = variable("XDG_DATA_HOME"); dataHome.is_absolute()) return dataHome / "vorlak";
    if (const auto home = variable("HOME"); !home.empty()) return home / ".local/share/vorlak";
    throw UsageError("neither XDG_DATA_HOME nor HOME is set; name a folder with --data-dir");
}

std::filesystem::path CheckedDataFolder(const std::string& folder) {
    // With an error code status does not throw. A folder that does not exist yet is accepted; a
    // file at that path is not.
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status(folder, ignored);
    if (folder.empty() || (exists(status) && !is_directory(status))) {
        throw UsageError(fmt::format("--data-dir: '{}' is not a folder", folder));
    }
    return std::filesystem::absolute(folder);
}

/// Nothing when the help or the version was asked for, and has been printed.
std::optional<desktop::Options> ReadOptions(const Program& program, std::span<char*> arguments) {
    std::optional<std::string> dataFolder;
    std::optional<std::string> configFile;
    std::optional<std::string> seed;
    std::vector<std::string> assignments;

    CLI::App parser(program.description, program.name);
    parser.footer(program.epilogue);
    parser.set_version_flag("--version", program.name + " " VORLAK_VERSION, "Print the version and exit");
    parser.add_option("--data-dir", dataFolder, "Where saves are kept (default: $XDG_DATA_HOME/vorlak)")
        ->type_name("DIR");
    parser.add_option("--config", configFile, "Settings in the form of assets/Settings/Default.ini")->type_name("FILE");
    // An option that fills a vector would otherwise also take the arguments after its value.
    parser.add_option("--set", assignments, "Change one setting, after --config; repeatable")
        ->type_name("SECTION.KEY=VALUE")
        ->allow_extra_args(false);
    if (program.seed) parser.add_option("--seed", seed, "The seed of all chance in the run")->type_name("N");

    // Help and version end the parsing with CLI::Success, which derives from ParseError and so has
    // to be caught first.
    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(fmt::format("{} (see --help)", error.what()));
    }

    if (seed) {
        const auto number = engine::ParseNumber<std::uint64_t>(*seed);
        if (!number) throw UsageError("--seed: expected a whole number, 0 or more");
        *program.seed = *number;
    }
    desktop::Options options = DefaultOptions();
    if (configFile) ApplySettingsFile(options, *configFile);
    for (const std::string& assignment : assignments) ApplySetting(options, assignment);
    options.dataFolder = dataFolder ? CheckedDataFolder(*dataFolder) : DefaultDataFolder();
    return options;
}

}  // namespace

int RunProgram(const Program& program, std::span<char*> arguments,
               const std::function<void(const desktop::Options&)>& run) {
    const auto fail = [&program](const std::exception& error, int status) {
        fmt::print(stderr, "{}: {}\n", program.name, engine::Replaced(error.what(), "\n", " "));
        return status;
    };
    try {
        if (const auto options = ReadOptions(program, arguments)) run(*options);
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        // UsageError is a std::exception too, so this handler must stay above the general one to
        // give its own status.
        return fail(error, EXIT_USAGE);
    } catch (const std::exception& error) {
        return fail(error, EXIT_FAILURE);
    }
}

}  // namespace app
