/*
 * Converts plans to text and back, and keeps the plans of one mode in a file with lines such as
 * "5: wait 1.5; shoot 3 -1". The file is read whole on construction, searched in memory and
 * written whole on each save. Loading and saving use the same two conversions as the command line.
 */
#include "levels/plan.hpp"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/core/names.hpp"
#include "engine/formats/files.hpp"
#include "engine/formats/text.hpp"

namespace levels {
namespace {

// A word that does not parse throws with its text, so a typing error cannot pass as zero.
template <class Number>
Number NumberIn(std::string_view word) {
    if (const auto number = engine::ParseNumber<Number>(word)) return *number;
    throw std::runtime_error(fmt::format("'{}' is not a number", word));
}

}  // namespace

std::string LevelId::Text() const {
    return fmt::format("{} {}", engine::EnumName(mode), number);
}

Plan ParsePlan(std::string_view text) {
    Plan plan;
    // Waits add up until a shot takes them: "wait 1; wait 2; shoot 0 5" is one shot with a wait of
    // 3. A wait after the last shot is dropped.
    double wait = 0;
    for (const std::string_view command : engine::Split(text, ';')) {
        std::vector<std::string_view> words = engine::Split(engine::Trimmed(command), ' ');
        // Repeated spaces leave empty words. Without them an empty command, as after a final
        // semicolon, has no words and is skipped.
        std::erase(words, "");
        if (words.size() == 2 && words[0] == "wait") {
            wait += NumberIn<double>(words[1]);
        } else if (words.size() == 3 && words[0] == "shoot") {
            plan.push_back({std::exchange(wait, 0), {NumberIn<float>(words[1]), NumberIn<float>(words[2])}});
        } else if (!words.empty()) {
            throw std::runtime_error(fmt::format("'{}' is neither 'wait S' nor 'shoot X Y'", engine::Trimmed(command)));
        }
    }
    return plan;
}

std::string PlanText(const Plan& plan) {
    std::string text;
    for (const auto& [wait, target] : plan) {
        if (!text.empty()) text += "; ";
        if (wait > 0) text += fmt::format("wait {:g}; ", wait);
        text += fmt::format("shoot {} {}", target.x, target.y);
    }
    return text;
}

SolutionFile::SolutionFile(const std::filesystem::path& folder, GameMode mode)
    : file(folder / fmt::format("{}.txt", engine::EnumName(mode))) {
    // A file that cannot be read counts as empty, so a mode may start without one.
    const std::string content = engine::ReadWholeFile(file).value_or("");
    for (const std::string_view line : engine::Split(content, '\n')) {
        if (engine::Trimmed(line).empty()) continue;
        const std::size_t colon = line.find(':');
        // If a number occurs twice, the later line wins.
        plans[NumberIn<int>(line.substr(0, colon))] = ParsePlan(line.substr(colon + 1));
    }
}

// The pointer leads into this object's map, so it must not outlive the object, and saving the same
// level changes the plan behind it.
const Plan* SolutionFile::Find(int number) const {
    const auto found = plans.find(number);
    return found == plans.end() ? nullptr : &found->second;
}

void SolutionFile::Save(int number, Plan plan) {
    plans[number] = std::move(plan);
    std::string content;
    // The map is ordered, so lines come out by rising level number.
    for (const auto& [level, shots] : plans) content += fmt::format("{}: {}\n", level, PlanText(shots));
    if (!engine::ReplaceFile(file, content)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace levels
