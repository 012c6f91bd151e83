/*
 * Plays an animator controller on the objects below its own. Once a frame UpdateAll has each live
 * animator take the transitions its parameters allow, move its layers forward, show the pose and
 * call event handlers, and then advances its matcher. The bound layers live in a Playback, which
 * is replaced when `controller` points to another one; its `settled` flag spares the work while
 * nothing moves.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/layer_player.h"
#include "engine/animation/rig.h"
#include "engine/graphics/live_components.h"
#include "engine/scene/time.h"

/// A controller, bound to the objects that it moves.
struct Animator::Playback {
    Playback(std::shared_ptr<const AnimatorController> source, SceneObject& root) : controller(std::move(source)) {
        for (const AnimatorLayer& layer : controller->layers) layers.emplace_back(layer, rig, root);
        Show();
    }

    void Show() {
        // Starts from an empty pose and lays the layers over it in the controller's order, so the
        // order of the layers matters.
        Rig::Pose pose = rig.EmptyPose();
        for (LayerPlayer& layer : layers) layer.LayOver(rig, pose);
        rig.Apply(pose);
    }

    std::shared_ptr<const AnimatorController> controller;
    Rig rig;
    std::vector<LayerPlayer> layers;
    /// The last pose has been shown, and nothing will move until a transition is taken.
    bool settled = false;
};

Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::SetBool(AnimatorParameter parameter, bool value) {
    SetFloat(parameter, value ? 1 : 0);
}

void Animator::SetFloat(AnimatorParameter parameter, float value) {
    _parameters[parameter.hash] = value;
}

// Stored like any bool, and stays set until a transition takes it, even if that is many frames
// later.
void Animator::SetTrigger(AnimatorParameter parameter) {
    SetBool(parameter, true);
}

bool Animator::GetBool(AnimatorParameter parameter) const {
    return GetFloat(parameter) != 0;
}

float Animator::GetFloat(AnimatorParameter parameter) const {
    const auto found = _parameters.find(parameter.hash);
    return found == _parameters.end() ? 0 : found->second;
}

void Animator::OnEvent(std::string name, Action<> handler) {
    _handlers[std::move(name)] = std::move(handler);
}

const AnimatorState* Animator::CurrentState(int layer) const {
    if (!controller) return nullptr;
    // Until Advance has bound a newly set controller, the answer is that controller's first state,
    // not a state of the one before.
    const bool playing = _playback && _playback->controller == controller;
    return playing ? &_playback->layers.at(layer).State() : &controller->layers.at(layer).states.at(0);
}

bool Animator::IsInTransition(int layer) const {
    return _playback && _playback->controller == controller && _playback->layers.at(layer).IsBlending();
}

void Animator::UpdateAll() {
    const float seconds = Time::Delta();
    Live<Animator>().ForEach([seconds](Animator& animator) {
        Guarded([&] {
            animator.Advance(seconds);
            animator.AdvanceMatch();
        });
    });
}

void Animator::OnEnable() {
    Live<Animator>().Add(*this);
}

void Animator::OnDisable() {
    Live<Animator>().Remove(*this);
}

float Animator::SpeedOf(const AnimatorState& state) const {
    // A speed parameter that has not been set yet leaves the speed alone; read as 0 it would
    // freeze the state.
    const bool multiplied = state.speedParameter && _parameters.contains(state.speedParameter->hash);
    return state.speed * (multiplied ? GetFloat(*state.speedParameter) : 1);
}

void Animator::AdvanceMatch() {
    if (!_matcher || !_playback) return;
    // Follows the first layer alone, and is dropped as soon as it reports that it is done.
    if (!_matcher->Advance(Object(), _playback->layers.at(0).ClipFraction())) _matcher.reset();
}

void Animator::TakeParameterTransitions() {
    using When = AnimatorTransition::When;
    const auto holds = [this](const AnimatorTransition* exit) {
        // ParameterFalse wants a false value and the other kinds a true one. Ends of clips are
        // left to HandleClipEnd.
        return exit->when != When::ClipEnded && GetBool(exit->parameter) == (exit->when != When::ParameterFalse);
    };
    std::vector<AnimatorParameter> usedTriggers;
    for (LayerPlayer& layer : _playback->layers) {
        const auto found = std::ranges::find_if(layer.Exits(), holds);
        if (found == layer.Exits().end()) continue;
        const AnimatorTransition& transition = **found;
        if (transition.when == When::Triggered) usedTriggers.push_back(transition.parameter);
        layer.Take(transition);
        _playback->settled = false;
    }
    // Cleared after the loop, so that one trigger can move several layers in the same frame.
    for (const AnimatorParameter trigger : usedTriggers) SetBool(trigger, false);
}

void Animator::Advance(float seconds) {
    if (!controller) return;
    if (!_playback || _playback->controller != controller) {
        // Off the animator while it is being bound, so that a faulty controller is reported once.
        _playback = std::make_unique<Playback>(std::exchange(controller, nullptr), Object());
        controller = _playback->controller;
    }
    // With time standing still a new controller is bound and shown, but transitions wait and
    // triggers stay set.
    if (seconds <= 0) return;
    TakeParameterTransitions();
    if (_playback->settled) return;

    // The frame is played in pieces that end at each event and at each end of a clip.
    auto& layers = _playback->layers;
    // With an event 0.02 ahead, a frame of 0.05 is played as 0.02 and then 0.03.
    while (seconds > 0) {
        float piece = seconds;
        for (const LayerPlayer& layer : layers)
            piece = std::min(piece, layer.SecondsToNextStop(SpeedOf(layer.State())));
        for (LayerPlayer& layer : layers) layer.Advance(piece, SpeedOf(layer.State()));
        seconds -= piece;
        // Shown before the handlers run, so that they find the objects in the pose of the event's
        // moment.
        _playback->Show();

        for (LayerPlayer& layer : layers) {
            while (const AnimationEvent* event = layer.TakeDueEvent()) {
                if (const auto handler = _handlers.find(event->name); handler != _handlers.end())
                    Guarded(handler->second);
                // A handler may have ended this animator's life, and then nothing of it may be
                // touched.
                if (!IsLive()) return;
            }
        }
        // A clip's end may still lead somewhere, so rest counts from the piece after it.
        _playback->settled = std::ranges::all_of(layers, &LayerPlayer::IsAtRest);
        // Comes after the events, so that one at the very end of a clip is still called before the
        // layer moves on.
        for (LayerPlayer& layer : layers) layer.HandleClipEnd();
    }
}
