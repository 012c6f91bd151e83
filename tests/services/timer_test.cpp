/*
 * Runs timers inside a real scene at a fixed frame rate and reads the outcome from one string.
 * Each callback appends a letter, C for completion, S for a stop and L for a finished loop, so a
 * comparison checks which callbacks ran and in what order. Loading the next scene brings a new
 * manager, which shows what outlives the old one.
 */
#include "services/timers/timer_manager.h"
#include "support/engine_test.h"

namespace {

class TimerTest : public EngineTest, public Tracked {
protected:
    TimerTest() { NextScene(); }

    void NextScene() {
        LoadScene([](Scene& scene) { scene.Add("Timers").Add<TimerManager>(); });
    }

    TimerData Describe(const std::string& id, float seconds, int loops = 1) {
        return {.Id = id,
                .MaxDesiredSeconds = seconds,
                .LoopCount = loops,
                .OnComplete = {this, [this] { heard += 'C'; }},
                .OnStopped = {this, [this] { heard += 'S'; }},
                .OnLoopComplete = {this, [this] { heard += 'L'; }}};
    }

    static void Start(const TimerData& data) {
        TimerManager::GenerateTimer(data);
        TimerManager::StartTimer(data.Id);
    }

    std::string heard;
};

TEST_F(TimerTest, LoopsAsOftenAsAsked) {
    // A loop lasts 1 s, so the endless timer ends four in 4.5 s, and the stop adds S. The others
    // are over by then and the stop adds nothing; a last loop sounds as C, not L.
    const std::pair<int, std::string> cases[]{{0, "C"}, {1, "C"}, {3, "LLC"}, {TimerData::Endless, "LLLLS"}};
    for (const auto& [loops, expected] : cases) {
        heard.clear();
        const std::string id = std::to_string(loops);
        Start(Describe(id, 1, loops));
        Wait(4.5f);
        TimerManager::StopTimer(id);
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(TimerTest, FollowsTheWallClockLessItsOwnPauses) {
    Time::SetScale(0);
    Start(Describe("t", 10));
    Wait(2);
    TimerManager::PauseTimer("t");
    host.AdvanceWallClock(60);
    TimerManager::StartTimer("t");
    host.AdvanceWallClock(3);
    Step();
    // 2 s before the pause and 3 s after it use up 5 of 10; the 60 s between them do not count.
    EXPECT_NEAR(TimerManager::GetNormalizedLeftTime("t"), 0.5f, 0.01f);

    TimerManager::ChangeTimerDelay("t", 0, /*restartTimer=*/true);
    Step();
    EXPECT_EQ(heard, "SC");
    EXPECT_EQ(TimerManager::GetNormalizedLeftTime("t"), 0);
}

TEST_F(TimerTest, AnIdIsUniqueWithinASceneAndOnlyMarkedTimersOutliveIt) {
    TimerData lasting = Describe("lasting", 1);
    lasting.DontDestroyOnLoad = true;
    Start(lasting);
    Start(Describe("passing", 1));
    TimerManager::GenerateTimer(lasting);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Duplicate timer id usage! 'lasting'")));

    NextScene();
    // Reusing the id in a new scene must log nothing, or the fixture fails the test.
    TimerManager::GenerateTimer(Describe("lasting", 100));
    Wait(1.1f);
    EXPECT_EQ(heard, "C");
    EXPECT_EQ(TimerManager::GetTimerState("passing"), std::nullopt);
}

TEST_F(TimerTest, AnUnloadIsHeardOnceHoweverManyScenesHeldAManager) {
    // This listener comes after the registry's, so only a repeat of those could take its timer away.
    SceneLoader::Current().SceneUnloaded.Add(this, [this] { TimerManager::GenerateTimer(Describe("late", 1)); });
    NextScene();
    NextScene();
    EXPECT_EQ(TimerManager::GetTimerState("late"), TimerStates::Generated);
    EXPECT_FALSE(TimerManager::IsUnique("late"));
}

}  // namespace
