#pragma once

#include <exception>
#include <string_view>

#include "engine/injection/container.h"

class ILogManager {
public:
    virtual ~ILogManager() = default;

    virtual void Log(std::string_view message) = 0;
    virtual void Log(const std::exception& error) = 0;
};

/// The place for a crash reporter. The game ships without one, so this keeps nothing.
class LogManager final : public Tracked, public ILogManager {
public:
    void Log(std::string_view /*message*/) override {}
    void Log(const std::exception& /*error*/) override {}
};

class LogManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Create<LogManager>().As<ILogManager>(); }
};
