/*
 * Resolves bindings from a small garage scene and sends signals between the buses of project and
 * scene. The fixture loads an inactive car and an installer. Injection then has to close a cycle,
 * in which a motor wants the car and the car wants all engines.
 */
#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "support/engine_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct IEngine {
    virtual ~IEngine() = default;
};

struct Car;

struct Motor : Injectable, IEngine {
    Ref<Car> car;
    void Inject(Injector& inject) override { inject(car); }
};

struct Car : Component {
    std::vector<Ref<IEngine>> engines;
    int wheels = 0;
    void Inject(Injector& inject) override {
        inject.All(engines);
        inject.Value(wheels, "wheels");
    }
};

struct Trailer : Component {
    int wheels = 0;
    // The same request as the car's, but the binding is restricted to Car, so this one finds
    // nothing.
    void Inject(Injector& inject) override { inject.Value(wheels, "wheels"); }
};

struct GarageInstaller : Component, Installer {
    void InstallBindings(DiContainer& container) override {
        // One object under two types. Motor has a single match, while IEngine has two, so it can
        // be injected as a list but not resolved alone.
        container.Create<Motor>().As<IEngine, Motor>();
        container.Create<Motor>().As<IEngine>();
        container.FromHierarchy<Car>().As<Car>();
        container.FromValue(4).WithId("wheels").OnlyFor<Car>();
    }
};

class ContainerTest : public EngineTest {
protected:
    ContainerTest() {
        LoadScene([](Scene& scene) {
            scene.Add("car").Add<Car>().Object().SetActive(false);
            scene.installers.emplace_back(scene.Add("garage").Add<GarageInstaller>());
        });
    }
};

TEST_F(ContainerTest, InjectsCyclesArraysAndValuesIntoInactiveObjects) {
    const Ref<Motor> motor = Container().Resolve<Motor>();
    ASSERT_TRUE(motor->car);
    EXPECT_EQ(motor->car->wheels, 4);
    ASSERT_EQ(motor->car->engines.size(), 2u);
    EXPECT_EQ(motor->car->engines[0].Get(), motor.Get());
}

TEST_F(ContainerTest, AMissingBindingNamesTheTypeAndWhoWantedIt) {
    // A build that throws halfway must leave no objects behind.
    const int before = LiveObjectCount();
    EXPECT_THAT([] { Build([](SceneObject& root) { root.Add<Trailer>(); }); },
                ThrowsMessage<std::logic_error>(AllOf(HasSubstr("No binding of int"), HasSubstr("Trailer"))));
    EXPECT_EQ(LiveObjectCount(), before);
    EXPECT_THAT([] { (void)Container().Resolve<IEngine>(); },
                ThrowsMessage<std::logic_error>(HasSubstr("More than one")));
}

TEST_F(ContainerTest, TheScenesBusCarriesTheProjectsSignalsAndRefusesUndeclaredOnes) {
    struct Honk {
        int times;
    };
    SignalBus& bus = Container().Signals();
    EXPECT_THROW(bus.Fire(Honk{1}), std::logic_error);

    std::vector<int> heard;
    const Tracked first, second;
    application.Project().Signals().Declare<Honk>();
    bus.Subscribe<Honk>(&first, [&](const Honk& honk) { heard.push_back(honk.times); });
    bus.Subscribe<Honk>(&second, [&] { heard.push_back(0); });
    // This reaches both and gives 2 and 0. Once the first has left, Honk{3} adds just the other's
    // 0.
    application.Project().Signals().Fire(Honk{2});
    bus.Unsubscribe<Honk>(&first);
    bus.Fire(Honk{3});
    EXPECT_THAT(heard, ElementsAre(2, 0, 0));
}

}  // namespace
