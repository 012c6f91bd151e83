/*
 * Runs the game on a headless host and offers it as pointer gestures, keys, waits and a JSON view.
 * Gestures and waits pass time through `Step`, which plays one frame and adds its length to the
 * driver's clock, so durations are game time. Positions are fractions of the window with y from
 * the top, while the host's pixels count from the bottom. Graphics are made at the first drawing,
 * so a session that draws nothing needs no context.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/game.h"
#include "engine/graphics/draw_list.h"
#include "engine/host/key_value_store.h"
#include "engine/host/offscreen_context.h"
#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "gameplay/game_manager.h"
#include "gameplay/squad/player_controller.h"

using nlohmann::json;

namespace {

const char* NameOf(GameStates state) {
    switch (state) {
        case GameStates::None: break;
        case GameStates::Idle: return "Idle";
        case GameStates::BallThrow: return "BallThrow";
        case GameStates::MiniGame: return "MiniGame";
        case GameStates::Complete: return "Complete";
        case GameStates::LevelEnd: return "LevelEnd";
    }
    return "None";
}

json Describe(AdvertKind advert) {
    if (advert == AdvertKind::None) return nullptr;
    return advert == AdvertKind::Rewarded ? "rewarded" : "interstitial";
}

/// Without the noise that a float shows once it is written as a double.
double Tidy(float value) {
    // Four decimals remain: 0.1f, which is 0.10000000149 as a double, comes out as 0.1.
    return std::round(value * 1e4) / 1e4;
}

json Describe(Ref<PlayerController> squad) {
    if (!squad) return nullptr;
    const Vec3 position = squad->PlayerTransform().Position();
    return {{"x", Tidy(position.x)}, {"z", Tidy(position.z)}, {"shooters", squad->CurrentCharacterCount()}};
}

}  // namespace

struct Driver::Graphics {
    explicit Graphics(EdgeSmoothing edges) : renderer(edges) {}

    // Declared first, so that it is built before the renderer and destroyed after it.
    OffscreenContext context;
    Renderer renderer;
    DrawList list;
};

Driver::Driver(const DriverOptions& options)
    : _edges(options.edges), _host(options.size, options.framesPerSecond), _application(_host, options.application) {
    StartGame(_application);
}

// Defined here because the owning pointer needs the complete `Graphics` to destroy it.
Driver::~Driver() = default;

void Driver::Step() {
    _application.Step();
    _seconds += _host.FrameSeconds();
}

void Driver::Wait(double seconds) {
    // Part of a frame counts as a whole one, but the small margin keeps a rounding error from
    // adding another: 30.0000001 frames give 30, and 30.5 give 31.
    const int frames = CeilToInt(seconds / _host.FrameSeconds() - 1e-6);
    for (int frame = 0; frame < frames; ++frame) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& done, double atMostSeconds) {
    // The condition is asked before the first step, so one that holds already costs no frame, and
    // again after the last step before giving up.
    for (const double end = _seconds + atMostSeconds; !done(); Step()) {
        if (_seconds >= end) return false;
    }
    return true;
}

void Driver::Press(Vec2 position) {
    // A press while the pointer is down lifts it first, which takes a frame more.
    if (_pressed) Release();
    _pressed = true;
    _pointer = position;
    _host.Press(ToPixels(position));
    Step();
}

void Driver::Move(Vec2 position) {
    _pointer = position;
    _host.Move(ToPixels(position));
    Step();
}

void Driver::Release() {
    _pressed = false;
    _host.Release();
    Step();
}

void Driver::PressKey(Key key) {
    _host.PressKey(key);
    Step();
}

// The press and the release play a frame each, so the game sees them apart.
void Driver::TapAt(Vec2 position) {
    Press(position);
    Release();
}

void Driver::Tap(const Ui::ReachableButton& button) {
    TapAt(ToFraction(button.point));
}

void Driver::Tap(std::string_view name) {
    const auto button = FindButton(name);
    if (!button) throw DriverError(fmt::format("no reachable button '{}'", name));
    Tap(*button);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    // At least one move is made, and the last has a fraction of 1, so the pointer arrives exactly
    // at `to`. At 60 frames a second, 0.4 s makes 24 moves.
    const int frames = std::max(RoundToInt(seconds / _host.FrameSeconds()), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Move(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Release();
}

std::optional<Ui::ReachableButton> Driver::FindButton(std::string_view name) const {
    const auto buttons = Ui::ReachableButtons();
    // An object's name wins over a label. An empty name is not tried as a label, since it would
    // match any button without one.
    auto found = std::ranges::find_if(buttons, [name](const auto& each) { return each.button->Object().name == name; });
    if (found == buttons.end() && !name.empty()) found = std::ranges::find(buttons, name, &Ui::ReachableButton::label);
    if (found == buttons.end()) return {};
    return *found;
}

Vec2 Driver::ToFraction(Vec2 pixels) const {
    // In a window 1000 pixels high, a y of 250 from the bottom becomes 1 - 0.25 = 0.75 from the
    // top.
    const Vec2 fraction = pixels / Vec2(_host.Metrics().size);
    return {fraction.x, 1 - fraction.y};
}

Vec2 Driver::ToPixels(Vec2 fraction) const {
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(_host.Metrics().size);
}

Ref<GameManager> Driver::Manager() const {
    // Looked up again whenever the kept reference is empty, as it is at first and after the
    // manager's scene has gone.
    if (!_manager) _manager = FindFirst<GameManager>();
    return _manager;
}

Ref<PlayerController> Driver::Squad() const {
    return Manager() ? Manager()->playerController : nullptr;
}

GameStates Driver::State() const {
    return Manager() ? Manager()->GetCurrentGameState() : GameStates::None;
}

AdvertKind Driver::Advert() const {
    return _application.Project().Resolve<IAdvertisingSdk>()->Showing();
}

json Driver::Record() const {
    // Text that is not JSON gives a discarded value instead of an exception, and the caller then
    // gets an empty object.
    json record = json::parse(_application.Store().GetString("PreferencesData"), nullptr, false);
    return record.is_object() ? record : json::object();
}

json Driver::Look() const {
    json buttons = json::array();
    for (const auto& [button, point, label] : Ui::ReachableButtons()) {
        const Vec2 position = ToFraction(point);
        buttons.push_back(
            {{"name", button->Object().name}, {"label", label}, {"x", Tidy(position.x)}, {"y", Tidy(position.y)}});
    }
    const Ref<Scene> scene = SceneLoader::Current().ActiveScene();
    return {{"scene", scene ? scene->Name() : ""},
            {"state", NameOf(State())},
            {"timeScale", Time::Scale()},
            {"objects", LiveObjectCount()},
            {"errors", Log::ErrorCount()},
            {"advert", Describe(Advert())},
            {"squad", Describe(Squad())},
            {"texts", Ui::VisibleTexts()},
            {"buttons", buttons},
            {"record", Record()}};
}

Driver::Graphics& Driver::StartGraphics() {
    if (!_graphics) _graphics = std::make_unique<Graphics>(_edges);
    return *_graphics;
}

RenderStats Driver::Draw() {
    Graphics& graphics = StartGraphics();
    _application.Collect(graphics.list);
    const RenderStats stats = graphics.renderer.Draw(graphics.list);
    graphics.renderer.Finish();
    return stats;
}

void Driver::DrawEmptyFrame() {
    Graphics& graphics = StartGraphics();
    // The world is the one last collected by `Draw`, or a default one before that.
    graphics.renderer.Draw({.screenSize = _host.Metrics().size, .world = graphics.list.world});
    graphics.renderer.Finish();
}

void Driver::Shot(const std::string& path) {
    Draw();
    // `Draw` has made the graphics, so the pointer is set here.
    _graphics->renderer.ReadPixels().SavePng(path);
}
