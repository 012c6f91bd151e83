#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/process_state.h"

class DiContainer;
class Host;
class KeyValueStore;
struct DrawList;

struct ApplicationOptions {
    std::filesystem::path dataDir;
    /// Beside the program when empty.
    std::filesystem::path assetsDir;
    /// Fixes every source of randomness.
    std::optional<std::uint64_t> seed;
};

/// One run of a game on a host: the owner of everything process-wide, and the keeper of the order of a frame.
/// There is one at a time. Register scenes and resources, install into `Project()`, `Start`, then `Step`.
class Application {
public:
    /// Opens the store; throws `StartError` when it cannot be had.
    Application(Host& host, const ApplicationOptions& options);
    /// Unloads the scenes, disposes of the services and commits the store.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();

    [[nodiscard]] Host& GetHost() const { return _host; }
    [[nodiscard]] KeyValueStore& Store() const { return *_store; }
    [[nodiscard]] DiContainer& Project() const { return *_project; }

    /// Injects and initialises the project's services, then loads the first scene.
    void Start(const std::string& firstScene);
    /// Simulates one frame. It draws nothing.
    void Step();
    /// Replaces `list` by what the last frame shows.
    void Collect(DrawList& list);

private:
    void RunFixedSteps();
    void ChangeScene();

    ProcessState _processState;
    Host& _host;
    std::unique_ptr<KeyValueStore> _store;
    std::unique_ptr<DiContainer> _project;
};
