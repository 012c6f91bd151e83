#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"

struct HostFrame;

enum class Key { A, D, E, R, F1 };

struct Finger {
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
};

/// The one pointer (a finger or the mouse) and the keys, as they are in this frame. A press and its release never
/// fall into the same frame, so no tap is too quick to be seen.
namespace Input {

/// Pixels from the bottom left.
Vec2 PointerPosition();
bool PointerWentDown();
/// From the frame it went down to the one before it went up.
bool PointerHeld();
bool PointerWentUp();
/// It went up because the window lost it.
bool PointerWasCancelled();
bool KeyWentDown(Key key);

/// While this is off, a second finger is ignored; while on, the newest finger takes the pointer over.
void SetMultiTouchEnabled(bool enabled);
bool IsMultiTouchEnabled();

CallbackList<const Finger&>& OnFingerDown();
CallbackList<const Finger&>& OnFingerUpdate();
CallbackList<const Finger&>& OnFingerUp();

/// The engine's step.
void BeginFrame(const HostFrame& frame);

}  // namespace Input
