/*
 * Turns a time into the state of a tween or sequence, and gives game code the handles to configure
 * and control it. Seek finds the loop and the time within it, then applies eased progress or
 * passes on to the sequence's steps, which seek their own tweens. Run adds the callbacks, the
 * ending and the handling of exceptions. Handles hold weak references, so the runner's list, or
 * the sequence that a tween has joined, keeps its state alive.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/scene/time.h"
#include "engine/tween/tween_state.h"

double TweenState::TotalDuration() const {
    return loops < 0 ? Infinity : duration * loops;
}

bool TweenState::Seek(double time) {
    // Start values are read at the first seek, so a tween in a sequence starts from where the
    // earlier steps left its target. This must come before the end test, since `begin` may change
    // the duration.
    if (begin && !apply) apply = begin(*this);

    const bool ended = time >= TotalDuration() - Time::Tolerance;
    int loop = 0;
    double local = duration;
    if (ended) {
        // The end is the last loop at full length: two loops of 1 s finish on loop 1 at local time
        // 1, not at the start of a third.
        loop = loops - 1;
    } else if (duration > 0) {
        loop = FloorToInt(time / duration);
        // An endless tween inside gives a sequence an infinite duration, and 0 * Infinity would be
        // NaN, so loop 0 takes the time as it is.
        local = loop == 0 ? time : time - loop * duration;
    }

    if (!apply) {
        SeekSequence(loop, local);
        return ended;
    }
    const float t = duration > 0 ? static_cast<float>(local / duration) : 1;
    // Odd yoyo loops mirror the time before easing, so the way back retraces the same curve.
    const float progress = Evaluate(ease, loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - t : t);
    // Progress 0.5 in loop 2 becomes 2.5.
    apply(loopType == LoopType::Incremental ? progress + static_cast<float>(loop) : progress);
    return ended;
}

void TweenState::SeekSequence(int loop, double time) {
    const auto runsBack = [this] { return loopType == LoopType::Yoyo && currentLoop % 2 == 1; };
    // One long frame may pass several loops. Each forward one is played to its end so that its
    // callbacks are not lost, and the steps are then made ready for the next.
    for (; currentLoop < loop && IsAlive(); ++currentLoop) {
        if (!runsBack()) PlaySteps(duration);
        for (Step& step : steps) step.done = false;
    }
    // A backward loop shows the mirrored time, 0.7 s when 0.3 s into a loop of 1 s, and passes
    // over the callback steps.
    runsBack() ? ScrubSteps(duration - time) : PlaySteps(time);
}

void TweenState::PlaySteps(double time) {
    // By index, and on copies: a callback may add steps, or kill the sequence.
    for (std::size_t i = 0; i < steps.size() && IsAlive(); ++i) {
        if (steps[i].done || steps[i].at > time + Time::Tolerance) continue;
        if (const auto tween = steps[i].tween) {
            if (!tween->IsAlive()) continue;
            // The maximum keeps a step entered early, within the tolerance, from seeking a
            // negative time. The child is not given to Run, which would mark it killed and leave
            // it out of the next loop.
            steps[i].done = tween->Seek(std::max(time - steps[i].at, 0.0));
            if (tween->onUpdate) tween->onUpdate();
            if (steps[i].done && tween->onComplete) tween->onComplete();
        } else {
            steps[i].done = true;
            Tween::Callback(steps[i].callback)();
        }
    }
}

void TweenState::ScrubSteps(double time) {
    // The earliest last, so that it decides where several animate the same thing.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        TweenState* tween = step->tween.get();
        if (!tween || !tween->IsAlive()) continue;
        // Steps not yet reached go back to their start; those whose end lies before `time` are
        // left as they are.
        if (time <= step->at) {
            tween->Rewind();
        } else if (time < step->at + tween->TotalDuration()) {
            tween->Seek(time - step->at);
        }
    }
}

void TweenState::Run(double time) {
    try {
        const bool ended = Seek(time);
        if (onUpdate && IsAlive()) onUpdate();
        if (!ended || !IsAlive()) return;
        // Set before the callback, so that a Kill from inside it finds the tween over and does not
        // complete it again.
        killed = true;
        if (onComplete) onComplete();
    } catch (const std::exception& error) {
        killed = true;
        TweenRunner::Current().safeMode ? Log::Warning(error.what()) : Log::Error(error.what());
    }
}

// The start values stay those read at the first seek, because `apply` is kept and `begin` does not
// run again.
void TweenState::Rewind() {
    elapsed = 0;
    currentLoop = 0;
    if (apply) apply(0);
    ScrubSteps(0);
    for (Step& step : steps) step.done = false;
}

void TweenState::Kill(OnKill mode) {
    if (inSequence || !IsAlive()) return;
    // Infinity lies past any finite end, so Run finishes the tween in one step, whatever the loop
    // it was in.
    if (mode == OnKill::Complete && std::isfinite(TotalDuration())) Run(Infinity);
    killed = true;
}

TweenRunner& TweenRunner::Current() {
    return ProcessWide<TweenRunner>();
}

std::shared_ptr<TweenState> TweenRunner::Start(const Tracked& owner, const Tracked* subject, float duration,
                                               TweenState::Begin begin) {
    auto state = std::make_shared<TweenState>();
    state->owner = owner.GetHandle();
    // The subject ties the tween's life to what it animates; the target is only what Kill matches,
    // and SetTarget may replace it.
    if (subject) state->subject = state->target = subject->GetHandle();
    state->duration = duration > 0 ? duration : 0;
    state->begin = std::move(begin);
    return running.emplace_back(std::move(state));
}

template <class Change>
Tween Tween::With(Change change) const {
    // Locking keeps the state alive while the change runs, even if that change kills the tween.
    if (const auto state = _state.lock(); state && state->IsAlive()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& state) {
        state.loops = count == 0 ? 1 : count;
        state.loopType = type;
    });
}

Tween Tween::SetRelative() const {
    return With([](TweenState& state) { state.relative = true; });
}

Tween Tween::SetSpeedBased() const {
    return With([](TweenState& state) { state.speedBased = true; });
}

Tween Tween::SetUnscaled() const {
    return With([](TweenState& state) { state.unscaled = true; });
}

Tween Tween::SetTarget(Ref<Tracked> target) const {
    return With([&](TweenState& state) { state.target = target.GetHandle(); });
}

Tween Tween::SetId(std::string id) const {
    return With([&](TweenState& state) { state.id = std::move(id); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_state.lock()->paused;
}

Tween Tween::Play() const {
    return With([](TweenState& state) { state.paused = false; });
}

Tween Tween::Pause() const {
    return With([](TweenState& state) { state.paused = true; });
}

void Tween::Rewind() const {
    Pause().With([](TweenState& state) { state.Rewind(); });
}

void Tween::Restart() const {
    Rewind();
    Play();
}

void Tween::Kill(OnKill mode) const {
    With([mode](TweenState& state) { state.Kill(mode); });
}

Sequence Sequence::Append(const Tween& tween) const {
    // Moves the joining point to the current end. Appending tweens of 1 s and 2 s puts them at 0
    // and 1, and a Join after that also starts at 1.
    With([](TweenState& sequence) { sequence.lastAppendedAt = sequence.duration; });
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    With([&](TweenState& sequence) {
        const auto child = tween._state.lock();
        if (!child || child->inSequence) return;
        // From here on the runner passes over the child and drops it from its list; the step's
        // shared pointer keeps it alive.
        child->inSequence = true;
        const double at = sequence.lastAppendedAt;
        sequence.steps.push_back({.at = at, .tween = child});
        // The child's length is read now, so loops set on it later do not lengthen the sequence.
        sequence.duration = std::max(sequence.duration, at + child->TotalDuration());
    });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    With([&](TweenState& sequence) {
        sequence.lastAppendedAt = sequence.duration;
        sequence.duration += std::max(seconds, 0.f);
    });
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    With([&](TweenState& sequence) {
        // A callback takes no time, but a Join after it starts at the callback's moment.
        sequence.lastAppendedAt = sequence.duration;
        sequence.steps.push_back({.at = sequence.duration, .callback = std::move(callback)});
    });
    return *this;
}
