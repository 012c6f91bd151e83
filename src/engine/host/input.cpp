/*
 * Turns the host's stream of pointer events into one pointer state per frame. BeginFrame puts new
 * events behind those left over, applies them up to the first press or release, and then calls the
 * finger callbacks. The queries read that result until the next BeginFrame. Everything shares one
 * process-wide InputState.
 */
#include "engine/host/input.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/process_state.h"
#include "engine/host/host.h"

namespace {

struct InputState {
    /// What did not fit into the frame in which it happened.
    std::deque<PointerEvent> waiting;
    std::vector<Key> keys;
    Vec2 position;
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    bool cancelled = false;
    bool multiTouch = true;
    CallbackList<const Finger&> fingerDown, fingerUpdate, fingerUp;

    // A press while held, or a release while not, changes nothing but the position, so presses and
    // releases strictly alternate.
    void Apply(const PointerEvent& event) {
        using Kind = PointerEvent::Kind;
        if (event.kind != Kind::Cancel) position = event.position;
        if (event.kind == Kind::Down && !held) {
            held = wentDown = true;
        } else if ((event.kind == Kind::Up || event.kind == Kind::Cancel) && held) {
            held = false;
            wentUp = true;
            cancelled = event.kind == Kind::Cancel;
        }
    }
};

InputState& State() {
    return ProcessWide<InputState>();
}

}  // namespace

namespace Input {

Vec2 PointerPosition() {
    return State().position;
}

bool PointerWentDown() {
    return State().wentDown;
}

bool PointerHeld() {
    return State().held;
}

bool PointerWentUp() {
    return State().wentUp;
}

bool PointerWasCancelled() {
    return State().cancelled;
}

bool KeyWentDown(Key key) {
    return std::ranges::count(State().keys, key) > 0;
}

void SetMultiTouchEnabled(bool enabled) {
    State().multiTouch = enabled;
}

bool IsMultiTouchEnabled() {
    return State().multiTouch;
}

CallbackList<const Finger&>& OnFingerDown() {
    return State().fingerDown;
}

CallbackList<const Finger&>& OnFingerUpdate() {
    return State().fingerUpdate;
}

CallbackList<const Finger&>& OnFingerUp() {
    return State().fingerUp;
}

void BeginFrame(const HostFrame& frame) {
    InputState& state = State();
    // Keys are not held back as pointer events are: they count for the frame that brings them.
    state.keys = frame.keys;
    state.waiting.insert(state.waiting.end(), frame.pointer.begin(), frame.pointer.end());
    state.wentDown = state.wentUp = state.cancelled = false;

    // A frame ends at a press or a release, so that each is seen, and seen where it happened.
    const Vec2 before = state.position;
    // Down, Move, Up, Down arriving together take three frames: Down, then Move with Up, then
    // Down.
    while (!state.waiting.empty() && !state.wentDown && !state.wentUp) {
        state.Apply(state.waiting.front());
        state.waiting.pop_front();
    }

    // A press has no delta, since the jump from the last position is not a drag.
    const Finger finger{state.position, state.wentDown ? Vec2() : state.position - before};
    if (state.wentDown) state.fingerDown(finger);
    // On the frame of a release held is already false, so the last delta reaches listeners through
    // fingerUp alone.
    if (state.held) state.fingerUpdate(finger);
    if (state.wentUp) state.fingerUp(finger);
}

}  // namespace Input
