#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"

/// Where one layer of an animator stands: its state, the time within that state's clip, and the blend into it.
class LayerPlayer {
public:
    /// Throws when the layer names a state or an object that does not exist.
    LayerPlayer(const AnimatorLayer& layer, Rig& rig, SceneObject& root);

    [[nodiscard]] const AnimatorState& State() const { return _layer.states[_state]; }
    /// How much of the clip has been played, 0 to 1.
    [[nodiscard]] float ClipFraction() const { return State().clip ? _time / State().clip->length : 1; }
    [[nodiscard]] bool IsBlending() const { return _blendLeft > 0; }
    /// Whether time changes nothing in this layer.
    [[nodiscard]] bool IsAtRest() const { return !IsBlending() && _ended; }

    /// The transitions that lead away from the current state, in their authored order.
    [[nodiscard]] const std::vector<const AnimatorTransition*>& Exits() const { return _states[_state].exits; }
    void Take(const AnimatorTransition& transition);

    /// Until the next event or the end of the clip, at that speed.
    [[nodiscard]] float SecondsToNextStop(float speed) const;
    /// Never passes the next stop.
    void Advance(float seconds, float speed);
    /// The event that has just been reached, once; null when there is none.
    const AnimationEvent* TakeDueEvent();
    /// At the end of the clip: leaves the state, starts over, or holds the last pose.
    void HandleClipEnd();

    void LayOver(const Rig& rig, Rig::Pose& pose);

private:
    struct BoundState {
        std::vector<std::size_t> channels;
        /// In order of time.
        std::vector<AnimationEvent> events;
        std::vector<const AnimatorTransition*> exits;
    };

    [[nodiscard]] std::size_t IndexOf(const std::string& state) const;
    [[nodiscard]] float NextStop() const;
    void Rewind();

    const AnimatorLayer& _layer;
    std::vector<BoundState> _states;
    std::size_t _state = 0;
    float _time = 0;
    std::size_t _nextEvent = 0;
    bool _ended = false;
    float _blendSeconds = 0;
    float _blendLeft = 0;
    Rig::Pose _shown, _blendFrom;
};
