#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/tween/ease.h"

struct TweenState;

enum class LoopType {
    Restart,
    Yoyo,
    /// Each loop goes on from where the last ended.
    Incremental
};

/// What killing does to a tween that has not finished.
enum class OnKill {
    Stop,
    /// Jump to the end and run the completion callback. An endless tween only stops.
    Complete
};

/// Names a running tween. It is cheap to copy, and once the tween is over (or when empty) every call does nothing.
/// The callbacks run only while the tween's owner lives, so they may capture it.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& state) : _state(state) {}

    // Settings, for right after it is made.

    Tween SetEase(Ease ease) const;
    /// -1 loops for ever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The end value is an offset from the start value.
    Tween SetRelative() const;
    /// The duration that was given is a speed, in units a second.
    Tween SetSpeedBased() const;
    Tween SetUnscaled() const;
    /// What `Tweens::Kill` matches, in place of the thing being animated.
    Tween SetTarget(Ref<Tracked> target) const;
    Tween SetId(std::string id) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    // Controls.

    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsPlaying() const;
    Tween Play() const;
    Tween Pause() const;
    /// Back to the start values, and paused.
    void Rewind() const;
    /// Back to the start values, and playing.
    void Restart() const;
    void Kill(OnKill mode = OnKill::Stop) const;

protected:
    friend class Sequence;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> _state;
};

/// Tweens, pauses and callbacks on one timeline. A tween handed to it is the sequence's from then on: only killing
/// the sequence kills it. An endless tween inside makes the whole sequence endless.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
};
