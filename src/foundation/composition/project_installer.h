#pragma once

#include "engine/injection/container.h"

/// Binds the services that live as long as the process. The three outside services must be bound beside them.
class ProjectInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override;
};
