/*
 * Reads one line of text, finds its command in a table, runs it against the driver and returns a
 * JSON reply. Execute checks the name, then the argument count, then whether the app still runs;
 * the command's own function checks the values. Every complaint on the way is an exception, which
 * Execute turns into an error reply. Help is built from the same table, so a new row is enough to
 * add and document a command.
 */
#include <fmt/core.h>

#include "drive/driver.hpp"
#include "engine/formats/json_record.hpp"
#include "engine/formats/text.hpp"

namespace drive {
namespace {

using engine::Json;

// At 60 frames a second this is 6e8 frames, which fits even a 32-bit long.
constexpr double LONGEST_WAIT = 1e7;
constexpr float FARTHEST_POINT = 1e6F;

/// What follows a command's name on its line.
class Arguments {
public:
    // `this->text` is the trimmed member, not the parameter. It must be declared before `words`,
    // as members are initialised in the order of their declaration.
    explicit Arguments(std::string_view text) : text(engine::Trimmed(text)), words(engine::Split(this->text, ' ')) {
        // Repeated spaces would otherwise count as empty arguments: "1  2" must give two words.
        std::erase(words, "");
    }

    std::size_t Count() const { return words.size(); }
    std::string_view Word(std::size_t index) const { return words.at(index); }
    /// All of them as one, for a name with spaces in it.
    std::string_view Text() const { return text; }
    bool IsPoint() const {
        // Looks only at the form, not the range: "tap 2000000 5" is still a point and is then
        // refused by Number, not looked up as a button's name.
        return Count() == 2 && engine::ParseNumber<float>(Word(0)) && engine::ParseNumber<float>(Word(1));
    }

    template <class T>
    T Number(std::size_t index, T lowest = std::numeric_limits<T>::lowest(),
             T highest = std::numeric_limits<T>::max()) const {
        const std::optional<T> number = engine::ParseNumber<T>(Word(index));
        // A NaN fails both comparisons, so it is refused like a number out of range.
        if (number && *number >= lowest && *number <= highest) return *number;
        throw CommandError(fmt::format("'{}' is not a number from {} to {}", Word(index), lowest, highest));
    }
    double Seconds(std::size_t index) const { return Number(index, 0.0, LONGEST_WAIT); }
    Vec2 Point(std::size_t index) const {
        // Takes two words from `index` on, so the second point of a drag starts at index 2.
        return {Number(index, -FARTHEST_POINT, FARTHEST_POINT), Number(index + 1, -FARTHEST_POINT, FARTHEST_POINT)};
    }

private:
    // Both members are views of characters owned by the caller, which must outlive this object. In
    // Execute that owner is `spaced`.
    std::string_view text;
    std::vector<std::string_view> words;
};

/// Stands for an argument count: the command takes the rest of the line, which must not be empty.
constexpr std::size_t REST_OF_LINE = -1;

// One row of the table. `run` may add members to a reply that already says "ok", and throws if the
// command cannot be carried out.
struct Command {
    /// The name, then the arguments.
    std::string_view usage;
    std::size_t argumentCount;
    std::string_view help;
    void (*run)(Driver& driver, const Arguments& arguments, Json& reply);

    // Without a space `find` gives npos, and the whole usage is the name, as for "back".
    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
    bool Takes(std::size_t count) const { return argumentCount == REST_OF_LINE ? count > 0 : count == argumentCount; }
};

void ListButtons(Driver& driver, const Arguments& /*arguments*/, Json& reply) {
    Json::Array buttons;
    for (const PressableButton& button : driver.Buttons()) {
        buttons.emplace_back(Json::Object{{"name", button.name},
                                          {"text", button.text},
                                          {"operations", engine::ToJson(button.operations)},
                                          {"x", std::lround(button.pixel.x)},
                                          {"y", std::lround(button.pixel.y)}});
    }
    reply.Set("buttons", std::move(buttons));
}

void ReportState(Driver& driver, const Arguments& /*arguments*/, Json& reply) {
    // Held in a local so that the members stay alive while the loop copies them beside "ok".
    const Json state = driver.State();
    for (const auto& [key, value] : state.Members()) reply.Set(key, value);
}

void Tap(Driver& driver, const Arguments& arguments, Json& /*reply*/) {
    // Two numbers are read as a pixel, so a button whose name is two numbers cannot be tapped by
    // that name.
    if (arguments.IsPoint()) {
        driver.Tap(arguments.Point(0));
    } else {
        driver.Tap(arguments.Text());
    }
}

void LoadLevel(Driver& driver, const Arguments& arguments, Json& /*reply*/) {
    const auto mode = engine::ParseEnum<game::GameMode>(arguments.Word(0));
    if (!mode) throw CommandError(fmt::format("there is no mode '{}'", arguments.Word(0)));
    // The second 1 is the lowest level accepted, and also makes the number an int.
    driver.Level(*mode, arguments.Number(1, 1));
}

const std::vector<Command> COMMANDS{
    {"wait S", 1, "run S seconds as fast as possible",
     [](Driver& driver, const Arguments& arguments, Json&) { driver.Wait(arguments.Seconds(0)); }},
    {"sleep S", 1, "run S seconds in real time",
     [](Driver& driver, const Arguments& arguments, Json&) { driver.Sleep(arguments.Seconds(0)); }},
    {"buttons", 0, "list what a finger could press now", ListButtons},
    {"tap NAME | X Y", REST_OF_LINE, "press a button by name or operation, or a pixel", Tap},
    {"drag X1 Y1 X2 Y2", 4, "drag between pixels, counted from the top left",
     [](Driver& driver, const Arguments& arguments, Json&) { driver.Drag(arguments.Point(0), arguments.Point(2)); }},
    {"back", 0, "press the back key", [](Driver& driver, const Arguments&, Json&) { driver.Back(); }},
    {"pause", 0, "send the app to the background", [](Driver& driver, const Arguments&, Json&) { driver.Pause(); }},
    {"resume", 0, "bring it back", [](Driver& driver, const Arguments&, Json&) { driver.Resume(); }},
    {"level MODE N", 2, "load a level and wait until aiming is allowed", LoadLevel},
    {"shoot X Y", 2, "aim at a point of the world and release",
     [](Driver& driver, const Arguments& arguments, Json&) { driver.Shoot(arguments.Point(0)); }},
    {"state", 0, "report the scene, the money and the level", ReportState},
    {"count COMPONENT", 1, "count the live components of a class",
     [](Driver& driver, const Arguments& arguments, Json& reply) {
         reply.Set("count", driver.Count(arguments.Word(0)));
     }},
    {"monkey SEED S", 2, "play at random for S seconds",
     [](Driver& driver, const Arguments& arguments, Json&) {
         driver.Monkey(arguments.Number<std::uint64_t>(0), arguments.Seconds(1));
     }},
    {"screenshot FILE", REST_OF_LINE, "write a PNG",
     [](Driver& driver, const Arguments& arguments, Json&) { driver.Screenshot(arguments.Text()); }},
};

}  // namespace

Json Driver::Execute(std::string_view line) {
    try {
        // With tabs turned into spaces, one separator is enough for the name and the arguments
        // alike.
        const std::string spaced = engine::Replaced(engine::Trimmed(line), "\t", " ");
        const std::string_view name = std::string_view(spaced).substr(0, spaced.find(' '));
        const Arguments arguments(std::string_view(spaced).substr(name.size()));

        const auto command = std::ranges::find(COMMANDS, name, &Command::Name);
        if (command == COMMANDS.end()) throw CommandError(fmt::format("unknown command '{}'", name));
        if (!command->Takes(arguments.Count())) throw CommandError(fmt::format("usage: {}", command->usage));
        // Checked after the name and the usage, so a mistyped command is reported as such even
        // once the app has quit.
        if (app.IsQuitting()) throw CommandError("the app has quit");

        Json reply = Json::Object{{"ok", true}};
        command->run(*this, arguments, reply);
        // The command that makes the app quit still succeeds and carries this mark; later ones get
        // an error.
        if (app.IsQuitting()) reply.Set("quit", true);
        return reply;
    } catch (const std::exception& error) {
        // A new object, so nothing the command had already put in its reply appears beside the
        // error.
        return Json::Object{{"ok", false}, {"error", error.what()}};
    }
}

std::string Driver::Help() {
    std::string help = "Commands, one per line of standard input; each is answered with one line of JSON:";
    // Usages are padded to 28 columns to line up the help texts; one that long or longer would run
    // into its text.
    for (const Command& command : COMMANDS) help += fmt::format("\n  {:<28}{}", command.usage, command.help);
    return help;
}

}  // namespace drive
