#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/tween/tween.h"

/// The engine's own record of one tween or sequence.
struct TweenState {
    /// Shows the eased progress: 0 is the start, 1 the end, and an incremental loop goes on beyond.
    using Apply = std::function<void(float progress)>;
    /// Reads the start values, and works out the duration of a speed-based tween.
    using Begin = std::function<Apply(TweenState&)>;

    /// A tween or a callback on a sequence's timeline.
    struct Step {
        double at = 0;
        std::shared_ptr<TweenState> tween;
        Tween::Callback callback;
        bool done = false;
    };

    Handle owner;
    /// What it animates, if anything.
    std::optional<Handle> subject;
    Handle target;
    std::string id;

    double duration = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool speedBased = false;
    bool unscaled = false;

    Begin begin;
    Apply apply;
    Tween::Callback onUpdate, onComplete;

    std::vector<Step> steps;
    double lastAppendedAt = 0;
    int currentLoop = 0;

    double elapsed = 0;
    bool paused = false;
    bool inSequence = false;
    bool killed = false;

    [[nodiscard]] bool IsAlive() const { return !killed && owner.IsAlive() && (!subject || subject->IsAlive()); }
    [[nodiscard]] double TotalDuration() const;

    /// Shows the state at `time`, and says whether that is the end.
    bool Seek(double time);
    /// Seeks and runs the callbacks that follow from it. An exception in one kills the tween.
    void Run(double time);
    void Rewind();
    void Kill(OnKill mode);

private:
    void SeekSequence(int loop, double time);
    void PlaySteps(double time);
    void ScrubSteps(double time);
};

/// The engine's own list of tweens.
struct TweenRunner {
    static TweenRunner& Current();

    std::shared_ptr<TweenState> Start(const Tracked& owner, const Tracked* subject, float duration,
                                      TweenState::Begin begin);

    std::vector<std::shared_ptr<TweenState>> running;
    RandomGenerator shakes{1};
    bool safeMode = true;
};
