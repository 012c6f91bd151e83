/*
 * Ties a mediator's life to the tweens and finger events it uses. The handlers are virtual, so a
 * subclass only overrides them; if it overrides Initialize or Dispose too, it must call the base
 * version, or lose the events or leave them subscribed.
 */
#include "foundation/core/base_scene_mediator.h"

#include "engine/host/input.h"
#include "engine/tween/tweens.h"

namespace Tamvel::Core {

void BaseSceneMediator::Dispose() {
    Tweens::Kill(*this);
}

void BaseGameSceneMediator::Initialize() {
    Input::OnFingerDown().Add(this, &BaseGameSceneMediator::OnTouchFingerDown);
    Input::OnFingerUpdate().Add(this, &BaseGameSceneMediator::OnTouchFingerUpdate);
    Input::OnFingerUp().Add(this, &BaseGameSceneMediator::OnTouchFingerUp);
}

void BaseGameSceneMediator::Dispose() {
    Input::OnFingerDown().Remove(this);
    Input::OnFingerUpdate().Remove(this);
    Input::OnFingerUp().Remove(this);
    BaseSceneMediator::Dispose();
}

}  // namespace Tamvel::Core
