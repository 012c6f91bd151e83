#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/target_match.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

/// A parameter's name, hashed once.
struct AnimatorParameter {
    std::uint32_t hash = 0;

    constexpr AnimatorParameter() = default;
    constexpr explicit AnimatorParameter(std::string_view name) : hash(2166136261u) {
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }
    bool operator==(const AnimatorParameter&) const = default;
};

struct AnimatorState {
    std::string name;
    /// Empty for a state that leaves its objects to the layers below, or at rest.
    AnimationClipPtr clip;
    float speed = 1;
    /// A float parameter that multiplies the speed, once it has been set.
    std::optional<AnimatorParameter> speedParameter;
};

struct AnimatorTransition {
    enum class When { ParameterTrue, ParameterFalse, Triggered, ClipEnded };

    /// Empty for any state.
    std::string from;
    std::string to;
    When when = When::ClipEnded;
    AnimatorParameter parameter;
    float blendSeconds = 0.1f;
};

/// A state machine that starts in its first state. What it animates overrides the layers before it.
struct AnimatorLayer {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
    std::vector<AnimatorLayer> layers;
};

/// Plays a controller's clips on its object and those below it, in scaled time. However long a frame is, every event
/// that the current state passes is raised, in order, with the objects posed as they are at that event.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    std::shared_ptr<const AnimatorController> controller;

    void SetBool(AnimatorParameter parameter, bool value);
    void SetFloat(AnimatorParameter parameter, float value);
    void SetTrigger(AnimatorParameter parameter);
    [[nodiscard]] bool GetBool(AnimatorParameter parameter) const;
    [[nodiscard]] float GetFloat(AnimatorParameter parameter) const;

    /// Says what an event of that name calls.
    void OnEvent(std::string name, Action<> handler);

    /// Null without a controller.
    [[nodiscard]] const AnimatorState* CurrentState(int layer) const;
    [[nodiscard]] bool IsInTransition(int layer) const;

    /// Carries this object, as the first layer's clip plays, so that a part of it meets a target.
    void MatchTarget(const TargetMatch& match) { _matcher.emplace(match); }
    [[nodiscard]] bool IsMatchingTarget() const { return _matcher.has_value(); }

    /// The engine's step.
    static void UpdateAll();

private:
    struct Playback;

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds);
    void AdvanceMatch();
    void TakeParameterTransitions();
    [[nodiscard]] float SpeedOf(const AnimatorState& state) const;

    /// By hash; bools and triggers are 0 or 1.
    std::map<std::uint32_t, float> _parameters;
    std::map<std::string, Action<>> _handlers;
    std::unique_ptr<Playback> _playback;
    std::optional<TargetMatcher> _matcher;
};
