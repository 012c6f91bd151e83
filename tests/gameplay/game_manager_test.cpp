/*
 * Runs one level from Idle to Complete and records each change of state, active camera and
 * shooting as a line of text, so that one comparison covers their order. It then ends the level a
 * second time to show that nothing moves or counts again.
 */
#include "engine/graphics/camera.h"
#include "support/squad_test.h"

namespace {

using GameManagerTest = SquadTest;
using testing::ElementsAre;

TEST_F(GameManagerTest, ALevelGoesThroughItsStatesWithTheirCamerasAndItsShooting) {
    StartLevel(R"({"kind": "ball", "z": 20, "x": 0, "value": 1})");
    std::vector<std::string> course;
    // Doubles as the condition for WaitUntil, so it samples at every check and adds a line only
    // when something changed. The names are indexed by the enum's value and must keep its order.
    const auto note = [&] {
        const char* names[] = {"None", "Idle", "BallThrow", "MiniGame", "Complete", "LevelEnd"};
        std::string line = names[static_cast<int>(driver->State())];
        for (const auto& camera : FindAll<VirtualCamera>()) {
            if (camera->priority > 0) line += " " + camera->Object().name;
        }
        if (Shooter().IsCurrentlyShooting) line += " shooting";
        if (course.empty() || course.back() != line) course.push_back(line);
        return driver->State() == GameStates::Complete;
    };
    note();
    Tap("Start");
    WaitUntil(note);
    EXPECT_THAT(course,
                ElementsAre("Idle StartCamera", "BallThrow BallThrowCamera shooting", "BallThrow BallThrowCamera",
                            "MiniGame BallThrowCamera", "BallThrow BallThrowCamera shooting",
                            "LevelEnd LevelEndCamera shooting", "Complete LevelEndCamera"));

    const float stoppedAt = SquadZ();
    driver->Manager()->HandleLevelEnd();
    Wait(2);
    EXPECT_EQ(SquadZ(), stoppedAt);
    EXPECT_EQ(Record()["level_index"], 2) << "a second end must not count the level again";
}

}  // namespace
