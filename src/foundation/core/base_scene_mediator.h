#pragma once

#include "engine/injection/injectable.h"

struct Finger;

namespace Tamvel::Core {

/// Holds the flow of one scene.
class BaseSceneMediator : public Injectable, public IInitializable, public ITickable, public IDisposable {
public:
    void Initialize() override {}
    void Tick() override {}
    void Dispose() override;
};

/// A mediator that also hears the finger.
class BaseGameSceneMediator : public BaseSceneMediator {
public:
    void Initialize() override;
    void Dispose() override;

protected:
    virtual void OnTouchFingerDown(const Finger& /*finger*/) {}
    virtual void OnTouchFingerUpdate(const Finger& /*finger*/) {}
    virtual void OnTouchFingerUp(const Finger& /*finger*/) {}
};

}  // namespace Tamvel::Core
