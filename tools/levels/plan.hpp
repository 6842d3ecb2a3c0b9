#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "game/play/level_data.hpp"

namespace levels {

using engine::Vec2;
using game::GameMode;

struct LevelId {
    GameMode mode;
    int number;

    /// "Standard 5".
    std::string Text() const;
};

struct Shot {
    /// Seconds since the previous shot, or since aiming was first allowed.
    double wait;
    Vec2 target;
};

/// A way to play a level. As text it is a list of the driver's commands: "shoot 3.2 -1; wait 1.5; shoot -4 6".
using Plan = std::vector<Shot>;

/// Throws on any other command.
Plan ParsePlan(std::string_view text);
std::string PlanText(const Plan& plan);

/// The winning plans of one mode, kept in "<folder>/<mode>.txt", one line for each level.
class SolutionFile {
public:
    SolutionFile(const std::filesystem::path& folder, GameMode mode);

    /// Null for a level without one.
    const Plan* Find(int number) const;
    void Save(int number, Plan plan);

private:
    std::filesystem::path file;
    std::map<int, Plan> plans;
};

}  // namespace levels
