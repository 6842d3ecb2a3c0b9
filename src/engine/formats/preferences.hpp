#pragma once

#include <filesystem>
#include <string_view>

#include "engine/formats/ini.hpp"

namespace engine {

/// A few named numbers that last from one run to the next, apart from the player's save.
class Preferences {
public:
    explicit Preferences(const std::filesystem::path& dataFolder);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    /// Is on disk when it returns.
    void SetInt(std::string_view key, int value);

private:
    std::filesystem::path file;
    Ini entries;
};

}  // namespace engine
