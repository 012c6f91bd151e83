/*
 * Builds the process-wide services and runs each frame in a fixed order: clock, input, services,
 * physics steps, scene updates, animation, routines, tweens, then the view. Destruction and scene
 * changes come last, when the frame's other work is done. Store access in Start and Step lies
 * between BeginFrame and EndFrame. Collect is separate and only fills a draw list.
 */
#include "engine/application.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/folders.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/particle_effect.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/host/host.h"
#include "engine/host/key_value_store.h"
#include "engine/injection/container.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_system.h"

namespace {

struct RunningApplication {
    Application* instance = nullptr;
};

/// The camera, and what has to follow it before the frame is drawn.
void UpdateView() {
    // Lives to the end of the function, so the camera, interface, particles and trails all update
    // within its scope.
    const Physics::InterpolatedPoses asDrawn;
    Guarded(Camera::UpdateAll);
    Guarded(Ui::Update);
    ParticleEffect::UpdateAll();
    TrailRenderer::UpdateAll();
}

}  // namespace

Application::Application(Host& host, const ApplicationOptions& options) : _host(host) {
    ProcessWide<RunningApplication>().instance = this;
    ProcessWide<Folders>() = {options.assetsDir.empty() ? Folders::OfProgram() / "assets" : options.assetsDir,
                              options.dataDir};
    if (options.seed) Random::SeedEverything(*options.seed);
    _store = std::make_unique<KeyValueStore>(options.dataDir);
    _project = std::make_unique<DiContainer>();
    _project->FromInstance(SceneLoader::Current()).As<SceneLoader>();
}

// The order matters: scenes go before the services, the container is freed after its disposal, and
// the flush comes last so that it follows anything written on the way down.
Application::~Application() {
    SceneLoader::Current().UnloadAll();
    World::Current().DestroyScene(nullptr, [this] { _project->Dispose(); });
    _project.reset();
    _store->Flush();
}

Application& Application::Current() {
    return *ProcessWide<RunningApplication>().instance;
}

void Application::Start(const std::string& firstScene) {
    _store->BeginFrame();
    // All injection is done before any service initialises.
    _project->InjectOwned();
    _project->Initialize();
    SceneLoader::Current().Load(firstScene);
    ChangeScene();
    _store->EndFrame();
}

void Application::Step() {
    const HostFrame frame = _host.NextFrame();
    Clock& clock = ProcessWide<Clock>();
    World& world = World::Current();

    _store->BeginFrame();
    ++clock.frameCount;
    // A long stall counts as LongestFrame and a negative time as 0, which also limits how many
    // fixed steps one frame can owe.
    clock.unscaledDelta = std::clamp(static_cast<float>(frame.seconds), 0.f, Time::LongestFrame);
    clock.unscaledElapsed += clock.unscaledDelta;

    Input::BeginFrame(frame);
    Guarded(Ui::ProcessPointer);
    _project->Tick();  // The outside services answer here, and may pause or resume the game for this frame.

    // Read after the services have ticked, so a pause they make already holds for this frame.
    clock.elapsed += Time::Delta();
    RunFixedSteps();
    SceneLoader::Current().Tick();
    world.RunUpdates();
    // Runs after the updates, so parameters set there can shape this frame's pose, and before the
    // view, so the camera sees the objects posed.
    Guarded(Animator::UpdateAll);
    RoutineRunner::Current().Update();
    Tweens::UpdateAll();
    UpdateView();
    world.RunDestroys(Time::Delta());
    ChangeScene();
    _store->EndFrame();
}

void Application::RunFixedSteps() {
    Clock& clock = ProcessWide<Clock>();
    clock.unstepped += Time::Delta();
    clock.inFixedStep = true;
    // Time left over waits for later frames: with a step of 0.02, a frame of 0.05 runs two steps
    // and keeps 0.01. The tolerance lets a sum that rounding left just short of a step still count
    // as one.
    for (; clock.unstepped >= Time::FixedStep - Time::Tolerance; clock.unstepped -= Time::FixedStep) {
        Physics::BeginStep();
        World::Current().RunFixedUpdates();
        Physics::Step(Time::FixedStep);
    }
    clock.inFixedStep = false;
}

void Application::ChangeScene() {
    if (!SceneLoader::Current().ApplyRequests(*_project)) return;
    // The new scene is drawn before its first frame, so it has to be fit to be seen.
    World::Current().RunDestroys(0);
    UpdateView();
}

void Application::Collect(DrawList& list) {
    const Physics::InterpolatedPoses asDrawn;
    list.Clear();
    list.screenSize = _host.Metrics().size;
    // The world is collected first, so the interface follows it in the list.
    CollectWorld(list);
    Ui::Collect(list);
}
