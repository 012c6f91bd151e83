/*
 * Loads scenes with a level loader installed and checks which level gets built, what is written
 * back to the preferences and which number is announced by signal. The fixture binds one
 * preferences object at project level, so it carries state from one scene load to the next, while
 * a fresh signal subscription is made for each scene. A last case covers the authoring side of a
 * runner level.
 */
#include "engine/injection/signal_bus.h"
#include "engine/scene/resources.h"
#include "foundation/events/level_signals.h"
#include "foundation/levels/level_loader_system.h"
#include "foundation/levels/runner_level.h"
#include "foundation/levels/runner_level_loader_system.h"
#include "foundation/saves/preferences_manager.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

ObjectTemplate Blank(std::string name) {
    return {std::move(name), [](SceneObject&) {}};
}

class LevelLoaderTest : public EngineTest, public Tracked {
protected:
    LevelLoaderTest() {
        application.Project().FromInstance(preferences).As<IHyperCasualPreferencesManager>();
        for (const std::string name : {"One", "Two", "Three", "Four"}) Resources::Register(name, Level{Blank(name)});
    }

    template <class LoaderInstaller, class Configure>
    void Load(Configure configure) {
        // Dropping earlier announcements lets a test load several times and still compare against
        // those of the latest load.
        announced.clear();
        LoadScene([&](Scene& scene) {
            // The signal is declared and subscribed to while the scene is being set up, so an
            // announcement made during loading is caught.
            scene.Container().Signals().Declare<LevelLoadedSignal>();
            scene.Container().Signals().Subscribe<LevelLoadedSignal>(
                this, [this](const LevelLoadedSignal& signal) { announced.push_back(signal.Level); });
            auto& installer = scene.Add("Installer").Add<LoaderInstaller>();
            configure(installer);
            scene.installers = {installer};
        });
    }

    LevelLoaderSystem& LoadFrom(const LevelPathTable& table) {
        Load<LevelLoaderSystemInstaller>([&](auto& installer) { installer._levelPathsByIndex = table; });
        return *Container().Resolve<LevelLoaderSystem>();
    }

    Tamvel::Game::PreferencesManager preferences;
    std::vector<int> announced;
};

TEST_F(LevelLoaderTest, PlaysTheSavedRowOrTheNearestThingToIt) {
    struct Case {
        int saved;
        std::string played;
        int savedAfter;
        std::optional<std::string> text;
    };
    // 31 matches no row, so the announcement checked below can only be the level index and not the
    // row that was played.
    preferences.SetLevelIndex(31);
    const LevelPathTable table{{1, "One"}, {2, "Two"}, {4, "Four"}, {9, "Three"}};
    // Rows 1 and 4 exist and are played as saved. 3 falls into the gap and takes the row below,
    // and 0 is raised to 1. 5 exceeds the number of rows and goes to 2 rather than to the
    // neighbouring 4; it is the one case that sets OriginalLevelIndex. The row played is saved
    // back each time.
    for (const Case& c : {Case{1, "One", 1}, {4, "Four", 4}, {5, "Two", 2, "2"}, {3, "Two", 2}, {0, "One", 1}}) {
        SCOPED_TRACE(c.saved);
        preferences.SetLevelCalculatedIndex(c.saved);
        const LevelLoaderSystem& loader = LoadFrom(table);
        EXPECT_EQ(loader.GetLevel()->levelPrefab.name, c.played);
        EXPECT_EQ(preferences.LevelCalculatedIndex(), c.savedAfter);
        EXPECT_EQ(loader.OriginalLevelIndex, c.text);
        EXPECT_THAT(announced, ElementsAre(31));
    }
}

TEST_F(LevelLoaderTest, TheFirstRunEndsAtTheRestartLevel) {
    LoadFrom({{1, "One"}});
    EXPECT_TRUE(preferences.IsFirstRun());
    preferences.SetLevelIndex(2);
    LoadFrom({{1, "One"}});
    EXPECT_FALSE(preferences.IsFirstRun());
}

TEST_F(LevelLoaderTest, AMissingLevelIsNamedAndNotAnnounced) {
    // No resource has this path. Loading must log it and carry on without an exception.
    LoadFrom({{1, "Levels/Lost"}});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Levels/Lost")));
    EXPECT_TRUE(announced.empty());
}

TEST_F(LevelLoaderTest, ALoopingRunnerSkipsTheOpeningLevel) {
    for (const std::string name : {"A", "B", "C"}) Resources::Register("Levels/Prefabs/" + name, Blank(name));
    preferences.SetLevelIndex(4);
    preferences.ClaimFirstRun();
    Load<RunnerLevelLoaderSystemInstaller>([](auto& installer) { installer.FillLevels(); });

    // Levels 1 to 3 would be A, B and C. A plain loop would return to A at 4, but the repeat
    // leaves out the opening level and starts at B.
    EXPECT_EQ(Container().Resolve<RunnerLevelLoaderSystem>()->GetLevel()->name, "B");
    EXPECT_EQ(preferences.LevelIndex(), 5);
    EXPECT_THAT(announced, ElementsAre(0));
}

TEST_F(LevelLoaderTest, AuthoringKeepsOnlyTheListedObjects) {
    auto& level = NewObject("Level").Add<RunnerLevel>();
    level.interactiveTransform = level.Object().AddChild("Interactive", {0, 0, 10});
    for (const char* name : {"A", "B", "C"}) level.interactiveTransform->AddChild(name, {1, 0, 0});

    // The argument lists what to keep, here the middle child; the other two go at once, without a
    // frame in between.
    level.DestroyNonexistentInteractive({level.GetInteractive()[1]});

    const auto left = level.GetInteractive();
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(left[0].interactive->name, "B");
    // The position includes the container's offset: (1, 0, 0) + (0, 0, 10).
    EXPECT_EQ(left[0].position, Vec3(1, 0, 10));
}

}  // namespace
