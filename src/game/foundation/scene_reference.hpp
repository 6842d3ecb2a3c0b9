/*
 * Holds the path of a scene's file as text, described as the field `scenePath`, and derives the
 * scene's name from it on request.
 */
#pragma once

#include <filesystem>

#include "game/prelude.hpp"

namespace game {

/// A field that names a scene's file.
class SceneReference {
public:
    static void Describe(Schema<SceneReference>& schema) { schema.Field("scenePath", &SceneReference::scenePath); }

    const std::string& ScenePath() const { return scenePath; }
    void SetScenePath(std::string path) { scenePath = std::move(path); }
    // Drops the folders and the last extension: "levels/menu.scene" gives "menu".
    std::string SceneName() const { return std::filesystem::path(scenePath).stem(); }
    explicit operator std::string() const { return scenePath; }

private:
    std::string scenePath;
};

}  // namespace game
