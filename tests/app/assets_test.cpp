/*
 * Launches the game and builds a prototype from each .yaml template in the scene, prefab, camera
 * and level folders, naming the path of one that throws.
 */
#include "engine/scene/resources.hpp"
#include "support/game_test.hpp"

namespace test {
namespace {

using AssetsTest = GameTest;

TEST_F(AssetsTest, EveryTemplateLoads) {
    Launch();
    const engine::Resources& assets = engine::Resources::Current();
    int loaded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assets.Folder())) {
        const std::string folder = entry.path().filename();
        const bool holdsTemplates =
            folder == "Scenes" || folder == "Prefabs" || folder == "Cameras" || folder.starts_with("Levels");
        if (!holdsTemplates || !entry.is_directory()) continue;
        for (const std::string& path : assets.List(folder, ".yaml")) {
            EXPECT_NO_THROW(engine::Prototype(path)) << path;
            ++loaded;
        }
    }
    // Without this count the test would pass if no folder name matched.
    EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace test
