#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/application.h"
#include "engine/host/headless_host.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "gameplay/game_states.h"
#include "sdk/i_advertising_sdk.h"

class GameManager;
class PlayerController;

/// Something that the driver was asked for and cannot do.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    ApplicationOptions application;
    Vec2i size{540, 1170};
    int framesPerSecond = 60;
    EdgeSmoothing edges = EdgeSmoothing::Auto;
};

/// The whole game on a simulated clock, with no display. It may read anything, but acts only as a player does.
/// Positions are fractions of the screen from the top left.
class Driver {
public:
    /// Starts the game, at its intro. Throws `StartError` or `ContentError`.
    explicit Driver(const DriverOptions& options);
    virtual ~Driver();

    [[nodiscard]] HeadlessHost& GetHost() { return _host; }
    [[nodiscard]] Application& GetApplication() { return _application; }
    /// Simulated seconds since the start.
    [[nodiscard]] double Seconds() const { return _seconds; }

    /// Every frame goes through here, so an override can watch them all.
    virtual void Step();
    void Wait(double seconds);
    /// Runs frames until `done` holds; false when it still does not after that many seconds.
    bool WaitUntil(const std::function<bool()>& done, double atMostSeconds);

    // The input, then one frame.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release();
    void PressKey(Key key);
    [[nodiscard]] bool IsPressed() const { return _pressed; }
    [[nodiscard]] Vec2 PointerPosition() const { return _pointer; }

    void TapAt(Vec2 position);
    void Tap(const Ui::ReachableButton& button);
    /// The reachable button with that name or label. Throws `DriverError` when there is none.
    void Tap(std::string_view name);
    /// Presses, moves in a straight line for that long, and releases.
    void Drag(Vec2 from, Vec2 to, double seconds);

    [[nodiscard]] std::optional<Ui::ReachableButton> FindButton(std::string_view name) const;
    [[nodiscard]] bool CanTap(std::string_view name) const { return FindButton(name).has_value(); }
    [[nodiscard]] Vec2 ToFraction(Vec2 pixels) const;

    /// Empty outside the game scene.
    [[nodiscard]] Ref<GameManager> Manager() const;
    [[nodiscard]] Ref<PlayerController> Squad() const;
    [[nodiscard]] GameStates State() const;
    [[nodiscard]] AdvertKind Advert() const;
    /// The player's record as last saved.
    [[nodiscard]] nlohmann::json Record() const;
    /// What a player sees and can reach, with the state and the record.
    [[nodiscard]] nlohmann::json Look() const;

    /// Draws this frame and waits for the picture. OpenGL starts with the first one.
    RenderStats Draw();
    /// Draws nothing but the sky, in the same way.
    void DrawEmptyFrame();
    /// Draws this frame to a PNG.
    void Shot(const std::string& path);

private:
    struct Graphics;

    Graphics& StartGraphics();
    [[nodiscard]] Vec2 ToPixels(Vec2 fraction) const;

    EdgeSmoothing _edges;
    HeadlessHost _host;
    Application _application;
    std::unique_ptr<Graphics> _graphics;
    mutable Ref<GameManager> _manager;
    double _seconds = 0;
    Vec2 _pointer;
    bool _pressed = false;
};
