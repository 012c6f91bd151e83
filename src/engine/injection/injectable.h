#pragma once

#include "engine/core/ref.h"

class Injector;

/// Anything that a container can hand collaborators to: every component, and every plain service.
///
///     void Shop::Inject(Injector& inject) { inject(_signalBus, _preferencesManager); }
class Injectable : public Tracked {
public:
    /// Only asks. The collaborators may not have been injected themselves yet, so it calls none of them.
    virtual void Inject(Injector& /*inject*/) {}
};

// A bound object that has any of these is called by its container, in binding order.

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};
