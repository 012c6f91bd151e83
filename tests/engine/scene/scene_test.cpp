/*
 * Checks the order and timing of the scene engine by letting components, a service, routines and
 * tweens write lines into one process-wide journal. A test sets up objects, moves time on with
 * Step or Wait, then takes the journal and compares it as a whole, so a missing, extra or
 * misplaced line fails alike. Taking also empties it, so a comparison covers just what happened
 * since the previous one.
 */
#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Journal {
    std::vector<std::string> lines;
};

void Note(const std::string& line) {
    ProcessWide<Journal>().lines.push_back(line);
}

std::vector<std::string> TakeNotes() {
    return std::exchange(ProcessWide<Journal>().lines, {});
}

/// Writes down its hooks.
struct Witness : Component {
    Ref<SceneObject> neighbour;

    void Say(const std::string& what) { Note(Object().name + " " + what); }
    void Inject(Injector&) override { Say("inject"); }
    void OnCreate() override { Say("create"); }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    // The reference tests false once its object is gone, so "disable beside a" proves that a still
    // existed when b was disabled.
    void OnDisable() override { Say(neighbour ? "disable beside " + neighbour->name : "disable"); }
    void OnDestroy() override { Say("destroy"); }
};

struct Service : Injectable, IInitializable, IDisposable {
    void Inject(Injector&) override { Note("service inject"); }
    void Initialize() override { Note("service initialize"); }
    void Dispose() override { Note("service dispose"); }
};

struct ServiceInstaller : Component, Installer {
    void InstallBindings(DiContainer& container) override { container.Create<Service>(); }
};

struct Worker : Component {
    void Begin() {
        StartRoutine(Work());
        Tweens::Value(this, 0, 1, 10, [](float) { Note("tween"); });
    }
    static Routine Work() {
        for (;;) {
            co_await NextFrame();
            Note("routine");
        }
    }

private:
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
};

struct Sleeper : Component {
    static Routine Nap(float seconds) {
        // Written before the first wait, while StartRoutine is still running, so it appears even
        // if the object is deactivated straight afterwards.
        Note("asleep");
        co_await Seconds(seconds);
        Note("awake");
    }
};

using SceneTest = EngineTest;

TEST_F(SceneTest, ASceneStartsAndEndsInOrder) {
    LoadScene([](Scene& scene) {
        SceneObject& a = scene.Add("a");
        a.Add<Witness>();
        scene.installers.emplace_back(a.Add<ServiceInstaller>());
        scene.Add("b").Add<Witness>().neighbour = a;
        SceneObject& hidden = a.AddChild("hidden");
        hidden.Add<Witness>();
        hidden.SetActive(false);
    });
    // The hidden child is injected like the rest but neither created nor enabled. The hooks go in
    // rounds over the objects, and the service is initialized between the last enable and the
    // first start.
    EXPECT_THAT(TakeNotes(),
                ElementsAre("service inject", "a inject", "b inject", "hidden inject", "a create", "b create",
                            "a enable", "b enable", "service initialize", "a start", "b start"));

    Time::SetScale(0);
    // Load just asks for the change: the old scene ends within the next Step, even at time scale
    // 0, and the scale is back at 1 afterwards.
    SceneLoader::Current().Load("Empty");
    EXPECT_THAT(TakeNotes(), IsEmpty());
    Step();
    EXPECT_THAT(TakeNotes(),
                ElementsAre("a disable", "b disable beside a", "service dispose", "a destroy", "b destroy"));
    EXPECT_EQ(LiveObjectCount(), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneTest, AnInactiveObjectIsCreatedWhenFirstActivated) {
    SceneObject& object = Build([](SceneObject& root) {
        root.AddChild("late").Add<Witness>();
        root.SetActive(false);
    });
    EXPECT_THAT(TakeNotes(), ElementsAre("late inject"));
    EXPECT_TRUE(object.GetInChildren<Witness>());
    EXPECT_FALSE(FindFirst<Witness>());

    object.SetActive(true);
    object.SetActive(false);
    object.SetActive(true);
    Step(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("late create", "late enable", "late disable", "late enable", "late start"));
}

TEST_F(SceneTest, AFrameRunsInOrderAndASlowOneIsCapped) {
    NewObject("worker").Add<Worker>().Begin();
    // A frame of three seconds still gives just five fixed steps, so a long stall is not caught up
    // in one go.
    host.SetFrameSeconds(3);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("fixed", "fixed", "fixed", "fixed", "fixed", "update", "routine", "tween"));
}

TEST_F(SceneTest, DestroyingWaitsForTheEndOfTheFrameAndCountsScaledTime) {
    const Ref<SceneObject> now = NewObject("now"), child = now->AddChild("child"), later = NewObject("later");
    now->Destroy();
    now->Destroy();
    child->Destroy();
    later->Destroy(0.5f);
    EXPECT_TRUE(now);

    Time::SetScale(0);
    // At scale 0 the frames still end, so the plain destroys happen, while the half second given
    // to later does not count down.
    Wait(1);
    EXPECT_FALSE(now || child);
    EXPECT_TRUE(later);
    Time::SetScale(1);
    Wait(0.55f);
    EXPECT_FALSE(later);
}

TEST_F(SceneTest, WhatAnOwnerStartedEndsWithItUnlessItSurvivesTheLoad) {
    CallbackList<> list;
    Worker& worker = NewObject("worker").Add<Worker>();
    worker.Begin();
    list.Add(&worker, [] { Note("listener"); });
    Tweens::DelayedCall(&worker, 0.5f, [] { Note("delayed"); });
    Sleeper& survivor = NewObject("survivor").Add<Sleeper>();
    survivor.Object().KeepAcrossScenes();
    survivor.StartRoutine(Sleeper::Nap(0.5f));

    LoadScene([](Scene&) {});
    // Throws away "asleep" and whatever the load wrote. The list, the worker's routine, its tween
    // and its delayed call could all still write below if they had outlived their owner.
    TakeNotes();
    list();
    Wait(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("awake"));
}

TEST_F(SceneTest, ARoutineWaitsScaledTimeAndEndsWhenItsObjectIsDeactivated) {
    Sleeper& sleeper = NewObject("sleeper").Add<Sleeper>();
    sleeper.StartRoutine(Sleeper::Nap(0.5f));
    Time::SetScale(0.5f);
    // Half a second of scaled time at scale 0.5 is one real second, or sixty steps: after 59 the
    // nap goes on, and the next step ends it.
    Step(59);
    EXPECT_THAT(TakeNotes(), ElementsAre("asleep"));
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("awake"));

    const RoutineHandle nap = sleeper.StartRoutine(Sleeper::Nap(0.1f));
    sleeper.Object().SetActive(false);
    sleeper.Object().SetActive(true);
    Wait(1);
    EXPECT_FALSE(nap.IsRunning());
    EXPECT_THAT(TakeNotes(), ElementsAre("asleep"));
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld) {
    SceneObject& parent = NewObject("parent", {1, 2, 3});
    parent.SetAngles({0, 90, 0});
    parent.SetLocalScale(2);
    SceneObject& child = NewObject("child", {5, 2, 3});
    child.SetParent(parent);
    // The child is 4 away from its parent along x. Undoing the 90 degree turn makes that 4 along
    // z, and undoing the scale of 2 leaves 2.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(0.5f));

    parent.SetPosition({1, 0, 3});
    EXPECT_LT(glm::distance(child.Position(), Vec3(5, 0, 3)), 1e-5f);
    parent.SetLocalScale(0);
    // A parent scale of 0 cannot be divided out, so no exact place is expected, just one without
    // NaN.
    child.SetPosition({9, 9, 9});
    EXPECT_FALSE(glm::any(glm::isnan(child.LocalPosition())));
}

TEST_F(SceneTest, ListenersRunOverASnapshotAndAThrowEndsOnlyItsOwnCall) {
    const Tracked first, second;
    CallbackList<int> list;
    list.Add(&first, [&] {
        // Both changes are made during the call, which goes on over the listeners it began with:
        // second still gets 7 and the newcomer is not called.
        list.Remove(&second);
        list.Add(&first, [] { Note("newcomer"); });
        throw std::runtime_error("broken");
    });
    list.Add(&second, [](int value) { Note(std::to_string(value)); });
    list(7);
    EXPECT_THAT(TakeNotes(), ElementsAre("7"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

}  // namespace
