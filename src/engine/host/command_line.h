#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/application.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace CLI {
class App;
}

/// The options that every program around the game takes, and the one way in which they all end a failed start.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    ApplicationOptions application;
    std::optional<Vec2i> size;
    EdgeSmoothing edges = EdgeSmoothing::Auto;

    /// Adds `--seed`, which fills `application.seed`.
    void AddSeed();
    /// Adds `--edges`, which fills `edges`.
    void AddEdges();
    void AddNumber(const std::string& name, int& value, int min, int max, const std::string& help);

    /// Parses, and returns what `run` does. A bad option gives 2 and an exception 1, each with one line on
    /// standard error.
    int Run(int argumentCount, char** arguments, const std::function<int()>& run);

private:
    std::unique_ptr<CLI::App> _parser;
};
