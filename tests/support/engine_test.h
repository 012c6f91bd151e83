#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/host/headless_host.h"
#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "support/temporary_folder.h"

/// The real engine on a headless host, in an empty scene, at 60 frames a second. A logged error fails the test
/// unless `TakeErrors` has claimed it.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        SceneLoader::Current().Register("Empty", [](Scene&) {});
        application.Start("Empty");
    }
    ~EngineTest() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) application.Step();
    }
    void Wait(float seconds) { Step(RoundToInt(seconds / host.FrameSeconds())); }

    /// Replaces the scene by one that `build` makes. It takes a frame.
    void LoadScene(SceneLoader::Builder build) {
        SceneLoader::Current().Register("Test", std::move(build));
        SceneLoader::Current().Load("Test");
        Step();
    }

    /// The current scene's container, to bind what a template asks for.
    static DiContainer& Container() { return SceneLoader::Current().ActiveScene()->Container(); }

    /// An object whose components get their hooks only once `build` has set their fields.
    static SceneObject& Build(std::function<void(SceneObject&)> build) {
        return Instantiate({"Fixture", std::move(build)});
    }

    std::vector<std::string> TakeErrors() { return std::exchange(log.errors, {}); }

    Log::Capture log;
    TemporaryFolder dataFolder;
    HeadlessHost host;
    Application application{host, {.dataDir = dataFolder.Path(), .seed = 1}};
};
