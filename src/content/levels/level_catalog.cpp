/*
 * Loads the track's tables and sprites, then reads the level files named in the index and
 * registers a builder for each under its path. Reading the plans here makes a bad level fail at
 * loading, not when it is built.
 */
#include "content/levels/level_catalog.h"

#include "content/levels/level_builder.h"
#include "content/levels/level_plan.h"
#include "content/track/track_sprites.h"
#include "content/track/track_tables.h"
#include "engine/core/data_node.h"
#include "engine/scene/resources.h"
#include "foundation/levels/level.h"

void LoadTrackContent() {
    GetTrackTiers();
    GetLevelEndTable();
    LoadTrackSprites();
    for (const std::string& path : LevelPaths()) {
        // The callable owns its plan, so a level can be built again without rereading the file.
        const auto build = [plan = ReadLevelPlan(DataNode::Load(path))](SceneObject& root) { BuildLevel(root, plan); };
        Resources::Register(path, Level{.levelPrefab = {"Level", build}});
    }
}

std::vector<std::string> LevelPaths() {
    // The index is read once through the cache, and callers get their own copy of the list.
    return *Resources::Cached("levels/index", [] {
        const DataNode index = DataNode::Load("levels/index.json");
        index.AllowOnly({"levels"});
        std::vector<std::string> paths;
        // After the last level the game goes on from the second.
        for (const DataNode& name : index["levels"].Items(2)) {
            name.Require(name.Text().ends_with(".json"), "must name a level file");
            paths.push_back("levels/" + name.Text());
        }
        return paths;
    });
}
