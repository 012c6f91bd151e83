#pragma once

#include <string>
#include <utility>

#include "content/levels/level_builder.h"
#include "content/levels/level_catalog.h"
#include "content/levels/level_plan.h"
#include "engine/core/data_node.h"
#include "engine/scene/resources.h"
#include "foundation/levels/level.h"
#include "gameplay/shooting/i_can_be_hit_with_a_ball.h"
#include "gameplay/squad/player_controller.h"
#include "support/game_test.h"

/// The whole game on a first level that the test lays out.
class TrackTest : public GameTest {
protected:
    /// `pieces` stand before z = 70; the zone and the hoop that every level needs are added behind them.
    void StartLevel(const std::string& pieces, Json record = Json::object()) {
        const std::string file = R"({"finish": 110, "pieces": [)" + pieces + (pieces.empty() ? "" : ",") +
                                 R"({"kind": "zone", "z": 80}, {"kind": "hoop", "z": 100, "x": 2.8, "value": 99}]})";
        Quit();
        Plant(std::move(record));
        Launch();
        const auto build = [plan = ReadLevelPlan(DataNode::Parse(file, "test.json"))](SceneObject& root) {
            BuildLevel(root, plan);
        };
        Resources::Register(LevelPaths().front(), Level{{"Level", build}});
        WaitForStartScreen();
    }

    /// What a thrown ball does when it arrives.
    static void Hit(ICanBeHitWithABall& target, float power) { target.GetHitAbleData().ballHitAction(power); }

    [[nodiscard]] float SquadZ() const { return driver->Squad()->PlayerTransform().Position().z; }

    /// Runs straight ahead until the squad has passed that z.
    void RunTo(float z) {
        if (driver->State() == GameStates::Idle) Tap("Start");
        WaitUntil([&] { return SquadZ() > z; }, 60);
    }
};
