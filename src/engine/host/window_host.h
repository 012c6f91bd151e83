#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/host.h"
#include "engine/render/renderer.h"

class Application;

/// A resizable window with a portrait picture in it, the mouse or a finger, the keys, sound and rumble.
class WindowHost final : public Host {
public:
    /// Fits the display when no size is given. Throws `StartError`.
    WindowHost(const std::string& title, std::optional<Vec2i> size);
    ~WindowHost() override;

    /// The user's own folder for that program's files. Throws `StartError`.
    static std::filesystem::path UserDataFolder(const std::string& program);

    /// Steps and draws the application at its target rate until the window is closed or the process is asked to end.
    /// In the background the application stands still.
    void Run(Application& application, EdgeSmoothing edges = EdgeSmoothing::Auto);

    HostFrame NextFrame() override;
    [[nodiscard]] ScreenMetrics Metrics() const override;
    [[nodiscard]] WallTime Now() const override;

    void PlaySound(const AudioClip& clip) override;
    void StopSounds() override;
    [[nodiscard]] bool IsSoundPlaying() const override;

    [[nodiscard]] bool CanRumble() const override;
    void Rumble(float amplitude, float frequency, float seconds) override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};
