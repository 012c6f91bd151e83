/*
 * Runs one layer's state machine and lays its current clip over a shared pose. The constructor
 * resolves names, channels and exits, so a bad layer fails before it plays. Time moves from stop
 * to stop: advance, take due events until there are none, then handle the clip's end, which may
 * rewind the event cursor and so drop events still waiting. The pose last shown is kept, as the
 * start of the next blend.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>
#include <stdexcept>

LayerPlayer::LayerPlayer(const AnimatorLayer& layer, Rig& rig, SceneObject& root) : _layer(layer) {
    if (layer.states.empty()) throw std::logic_error("An animator layer has no state");
    _states.resize(layer.states.size());
    for (std::size_t i = 0; i < _states.size(); ++i) {
        const AnimationClipPtr& clip = layer.states[i].clip;
        if (!clip) continue;
        if (clip->length <= 0) throw std::logic_error("Clip '" + clip->name + "' has no length");
        _states[i] = {rig.Bind(root, *clip), clip->events};
        std::ranges::stable_sort(_states[i].events, {}, &AnimationEvent::time);
    }
    for (const AnimatorTransition& transition : layer.transitions) {
        const std::size_t to = IndexOf(transition.to);
        const bool restarts = transition.when == AnimatorTransition::When::Triggered;
        for (std::size_t i = 0; i < _states.size(); ++i) {
            // A transition from any state skips its own target, or a parameter that stays true
            // would keep restarting that state. A trigger may restart it.
            const bool leads = transition.from.empty() ? i != to || restarts : i == IndexOf(transition.from);
            if (leads) _states[i].exits.push_back(&transition);
        }
    }
}

std::size_t LayerPlayer::IndexOf(const std::string& state) const {
    const auto found = std::ranges::find(_layer.states, state, &AnimatorState::name);
    if (found == _layer.states.end()) throw std::logic_error("An animator layer has no state '" + state + "'");
    return static_cast<std::size_t>(found - _layer.states.begin());
}

void LayerPlayer::Take(const AnimatorTransition& transition) {
    _state = IndexOf(transition.to);
    Rewind();
    // Starting from the pose last shown avoids a jump when this transition cuts a running blend
    // short.
    _blendFrom = _shown;
    _blendLeft = _blendSeconds = transition.blendSeconds;
}

void LayerPlayer::Rewind() {
    _time = 0;
    _nextEvent = 0;
    _ended = false;
}

float LayerPlayer::NextStop() const {
    const auto& events = _states[_state].events;
    // An event placed after the end is pulled back to it: at 1.2 in a clip of length 1, it falls
    // due at 1.
    return std::min(_nextEvent < events.size() ? events[_nextEvent].time : Infinity, State().clip->length);
}

float LayerPlayer::SecondsToNextStop(float speed) const {
    if (!State().clip || _ended || speed <= 0) return Infinity;
    return std::max(NextStop() - _time, 0.f) / speed;
}

void LayerPlayer::Advance(float seconds, float speed) {
    _blendLeft = std::max(_blendLeft - seconds, 0.f);
    if (!State().clip || _ended || speed <= 0) return;
    // Landing on the stop itself, not on a rounded sum, lets the event or the end count as
    // reached.
    _time = seconds >= SecondsToNextStop(speed) ? NextStop() : _time + seconds * speed;
}

const AnimationEvent* LayerPlayer::TakeDueEvent() {
    const auto& events = _states[_state].events;
    return _nextEvent < events.size() && NextStop() <= _time ? &events[_nextEvent++] : nullptr;
}

void LayerPlayer::HandleClipEnd() {
    const AnimationClipPtr& clip = State().clip;
    // A state without a clip ends at once.
    if (_ended || (clip && _time < clip->length)) return;
    const auto exit = std::ranges::find(Exits(), AnimatorTransition::When::ClipEnded, &AnimatorTransition::when);
    if (exit != Exits().end()) {
        Take(**exit);
    } else if (clip && clip->loops) {
        Rewind();
    } else {
        _ended = true;
    }
}

void LayerPlayer::LayOver(const Rig& rig, Rig::Pose& pose) {
    if (State().clip) rig.Sample(*State().clip, _states[_state].channels, _time, pose);
    // A blend of 0 seconds never enters here, so the division below is by more than zero. With
    // 0.025 of 0.1 seconds left, the weight is 0.75.
    if (IsBlending() && !_blendFrom.empty()) {
        // What this layer never animates is the business of the layers below.
        Rig::Pose from = pose;
        for (const BoundState& state : _states) {
            for (const std::size_t channel : state.channels) from[channel] = _blendFrom[channel];
        }
        rig.Blend(from, 1 - _blendLeft / _blendSeconds, pose);
    }
    _shown = pose;
}
