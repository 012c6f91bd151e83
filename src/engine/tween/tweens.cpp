/*
 * Builds the tweens that game code asks for and moves them on by the frame's time. A factory
 * supplies a function that the first seek calls to read the start value, and that returns another
 * which shows any given progress. Object vectors are reached through a channel, so the same
 * routines serve positions, scale and angles. A tween inside a sequence is driven by the sequence
 * and not by UpdateAll. Killing only marks a tween; UpdateAll removes it after its loop, which
 * keeps indices steady while callbacks run.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/tween/tween_state.h"

namespace Tweens {
namespace {

using Apply = TweenState::Apply;

/// One vector of an object that a tween can animate.
struct Channel {
    // Member function pointers, so that a routine is written once and told which vector to read
    // and write.
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};

constexpr Channel WorldPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Channel LocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Channel LocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Channel WorldAngles{&SceneObject::Angles, &SceneObject::SetAngles};
constexpr Channel LocalAngles{&SceneObject::LocalAngles, &SceneObject::SetLocalAngles};

Tween Start(Owner owner, const Tracked* subject, float duration, TweenState::Begin begin) {
    return Tween(TweenRunner::Current().Start(*owner, subject, duration, std::move(begin)));
}

template <class T>
T Blend(T from, T to, float progress) {
    // Adding the difference back may round to slightly off `to`, so full progress returns it
    // exactly. Progress is not clamped, because overshooting eases and incremental loops go beyond
    // 0 to 1.
    return progress == 1 ? to : from + (to - from) * progress;
}

/// Settles the end value and the duration once the start value is known.
template <class T>
T Aim(TweenState& state, T from, T to) {
    // The offset must become an absolute end before the distance below is measured.
    if (state.relative) to += from;
    // The duration arrives holding the speed: 10 units at 5 units a second become 2 s.
    if (state.speedBased && state.duration > 0) state.duration = glm::distance(from, to) / state.duration;
    return to;
}

/// Animates a channel along the curve that `plan` makes from its start value.
template <class Plan>
Tween Animate(Owner owner, SceneObject& target, Channel channel, float duration, Plan plan) {
    // The target is captured by reference. Passing it as the subject as well makes the tween count
    // as dead once the target is gone, and the runner does not seek dead tweens.
    return Start(owner, &target, duration, [&target, channel, plan](TweenState& state) -> Apply {
        return [&target, channel, curve = plan(state, (target.*channel.get)())](float progress) {
            (target.*channel.set)(curve(progress));
        };
    });
}

Tween Straight(Owner owner, SceneObject& target, Channel channel, Vec3 to, float duration) {
    return Animate(owner, target, channel, duration, [to](TweenState& state, Vec3 from) {
        return [from, end = Aim(state, from, to)](float progress) { return Blend(from, end, progress); };
    });
}

Tween OneAxis(Owner owner, SceneObject& target, Channel channel, int axis, float to, float duration) {
    const auto get = [&target, channel, axis] { return (target.*channel.get)()[axis]; };
    const auto set = [&target, channel, axis](float value) {
        // The vector is read afresh for each write, so only this axis changes and other tweens may
        // drive the other axes at the same time.
        Vec3 vector = (target.*channel.get)();
        vector[axis] = value;
        (target.*channel.set)(vector);
    };
    return Property(owner, target, get, set, to, duration);
}

Tween Turning(Owner owner, SceneObject& target, Channel channel, Vec3 to, float duration, Turn turn) {
    return Animate(owner, target, channel, duration, [to, turn](TweenState& state, Vec3 from) {
        Vec3 end = Aim(state, from, to);
        if (turn == Turn::Shortest && !state.relative) {
            // The remainder lies within 180 degrees either way: from 350 to 10 the difference of
            // -340 becomes 20, and the end becomes 370. A relative turn keeps its full size.
            for (int axis = 0; axis < 3; ++axis) end[axis] = from[axis] + std::remainder(end[axis] - from[axis], 360.f);
        }
        return [from, end](float progress) { return Blend(from, end, progress); };
    });
}

Tween Jumping(Owner owner, SceneObject& target, Channel channel, Vec3 to, float power, int jumps, float duration) {
    return Animate(owner, target, channel, duration, [=](TweenState& state, Vec3 from) {
        return [=, end = Aim(state, from, to)](float progress) {
            // The position within the current arc, from 0 to 1. The parabola below is 0 at both
            // ends and 1 in the middle, so `power` is the height of a jump: with 2 jumps, progress
            // 0.25 is the top of the first. At progress 1 the fraction is 0, so the object lands
            // on the end.
            const float inArc = glm::fract(Clamp01(progress) * static_cast<float>(jumps));
            return Blend(from, end, progress) + Axis::Up * (4 * inArc * (1 - inArc) * power);
        };
    });
}

std::vector<Vec3> CatmullRom(const std::vector<Vec3>& points, int resolution) {
    const int last = static_cast<int>(points.size()) - 1;
    // Clamping repeats the first and last points, which gives the outer segments the neighbours
    // they lack. There must be at least one point, which Following makes sure of.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    std::vector<Vec3> curve;
    for (int i = 0; i < last; ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        // Each segment starts at t = 0, which is exactly `b`, so the curve passes through every
        // given point. The final point is added after the loop: 3 points at resolution 10 make 2 *
        // 10 + 1 = 21.
        for (int piece = 0; piece < resolution; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(resolution);
            curve.push_back(b +
                            0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

Tween Following(Owner owner, SceneObject& target, Channel channel, std::vector<Vec3> waypoints, float duration,
                PathType type, int resolution) {
    return Animate(owner, target, channel, duration, [=](TweenState& state, Vec3 from) {
        std::vector<Vec3> points = waypoints;
        // The path begins where the target stands when the tween starts, unless the first waypoint
        // is that very place.
        if (points.empty() || points.front() != from) points.insert(points.begin(), from);
        if (type == PathType::CatmullRom) points = CatmullRom(points, std::max(resolution, 1));
        // The distance along the path to each point, which lets the target move evenly however
        // unevenly the points are spaced.
        std::vector<float> reach{0};
        for (std::size_t i = 1; i < points.size(); ++i)
            reach.push_back(reach.back() + glm::distance(points[i - 1], points[i]));
        // Called only for its effect on the duration: a speed-based tween is timed by the length
        // of the path and not by the straight line.
        Aim(state, 0.f, reach.back());

        return [points, reach](float progress) {
            const float distance = Clamp01(progress) * reach.back();
            // Finds the first point farther along than `distance`. With reaches 0, 2 and 6,
            // progress 0.5 gives distance 3 and the point at 6, a quarter of the way along the
            // second leg. The leg found has a length above zero, so points that coincide do no
            // harm.
            const auto next = static_cast<std::size_t>(std::ranges::upper_bound(reach, distance) - reach.begin());
            // At full progress no point lies farther along.
            if (next == points.size()) return points.back();
            return Blend(points[next - 1], points[next], InverseLerp(reach[next - 1], reach[next], distance));
        };
    });
}

int SwingCount(int vibrato, float duration) {
    // `vibrato` counts swings a second: 10 over 0.5 s make 5. Short tweens still get two.
    return std::max(2, TruncateToInt(static_cast<float>(vibrato) * duration));
}

template <class Matches>
void KillWhere(OnKill mode, Matches matches) {
    // Only those that exist now: completing one may start others.
    const auto& running = TweenRunner::Current().running;
    // Kill only marks tweens, so entries keep their places while its callbacks run.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (matches(*running[i])) running[i]->Kill(mode);
    }
}

}  // namespace

void Init(bool safeMode) {
    TweenRunner::Current().safeMode = safeMode;
}

Tween Move(Owner owner, SceneObject& target, Vec3 to, float duration) {
    return Straight(owner, target, WorldPosition, to, duration);
}

Tween MoveX(Owner owner, SceneObject& target, float to, float duration) {
    return OneAxis(owner, target, WorldPosition, 0, to, duration);
}

Tween MoveY(Owner owner, SceneObject& target, float to, float duration) {
    return OneAxis(owner, target, WorldPosition, 1, to, duration);
}

Tween MoveZ(Owner owner, SceneObject& target, float to, float duration) {
    return OneAxis(owner, target, WorldPosition, 2, to, duration);
}

Tween LocalMove(Owner owner, SceneObject& target, Vec3 to, float duration) {
    return Straight(owner, target, LocalPosition, to, duration);
}

Tween LocalMoveX(Owner owner, SceneObject& target, float to, float duration) {
    return OneAxis(owner, target, LocalPosition, 0, to, duration);
}

Tween LocalMoveZ(Owner owner, SceneObject& target, float to, float duration) {
    return OneAxis(owner, target, LocalPosition, 2, to, duration);
}

Tween Scale(Owner owner, SceneObject& target, Vec3 to, float duration) {
    return Straight(owner, target, LocalScale, to, duration);
}

Tween Scale(Owner owner, SceneObject& target, float to, float duration) {
    return Scale(owner, target, Vec3(to), duration);
}

Tween ScaleX(Owner owner, SceneObject& target, float to, float duration) {
    return OneAxis(owner, target, LocalScale, 0, to, duration);
}

Tween Rotate(Owner owner, SceneObject& target, Vec3 degrees, float duration, Turn turn) {
    return Turning(owner, target, WorldAngles, degrees, duration, turn);
}

Tween LocalRotate(Owner owner, SceneObject& target, Vec3 degrees, float duration, Turn turn) {
    return Turning(owner, target, LocalAngles, degrees, duration, turn);
}

Tween PunchScale(Owner owner, SceneObject& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    const auto swings = static_cast<float>(SwingCount(vibrato, duration));
    return Animate(owner, target, LocalScale, duration, [=](TweenState&, Vec3 from) {
        return [=](float progress) {
            // Fading from full strength at the top of the first swing.
            const float t = Clamp01(progress);
            // The divisor is the fade's own value at the top of the first swing. With 5 swings
            // that is t = 0.1, where the sine is 1 and 0.9 / 0.9 gives the full punch. At t = 1
            // the fade is 0, so the scale returns to its start.
            const float swing = std::sin(t * swings * Pi) * (1 - t) / (1 - 0.5f / swings);
            // Only swings to the far side of the start value are scaled by `elasticity`; at 0
            // there are none.
            return from + punch * (swing < 0 ? swing * elasticity : swing);
        };
    });
}

Tween ShakePosition(Owner owner, SceneObject& target, float duration, float strength, int vibrato, float randomness) {
    const int swings = SwingCount(vibrato, duration);
    const auto plan = [=](TweenState&, Vec3 from) {
        // The stops are drawn once, at the first seek, so further loops and a restart repeat the
        // same shake.
        RandomGenerator& random = TweenRunner::Current().shakes;
        std::vector<Vec3> stops{from};
        float angle = random.Range(0.f, 360.f);
        for (int swing = 0; swing < swings; ++swing) {
            // Each stop lies nearer than the last: 4 swings of strength 1 reach 1, 0.75, 0.5 and
            // 0.25.
            const float reach = strength * (1 - static_cast<float>(swing) / static_cast<float>(swings));
            stops.push_back(from + AngleAxis(angle, Axis::Forward) * Axis::Right * reach);
            // The next stop lies roughly opposite, turned aside by up to `randomness` degrees.
            angle += 180 + random.Range(-randomness, randomness);
        }
        stops.push_back(from);
        return [stops, swings](float progress) {
            const float along = Clamp01(progress) * static_cast<float>(swings + 1);
            // There is one leg more than there are swings, for the way back. At full progress
            // `along` equals the number of legs, and the minimum keeps that in the last one, whose
            // end is the start position.
            const int leg = std::min(FloorToInt(along), swings);
            return Blend(stops[leg], stops[leg + 1], along - static_cast<float>(leg));
        };
    };
    // Linear replaces the default ease, so that all legs take the same time.
    return Animate(owner, target, LocalPosition, duration, plan).SetEase(Ease::Linear);
}

Tween Jump(Owner owner, SceneObject& target, Vec3 to, float power, int jumps, float duration) {
    return Jumping(owner, target, WorldPosition, to, power, jumps, duration);
}

Tween LocalJump(Owner owner, SceneObject& target, Vec3 to, float power, int jumps, float duration) {
    return Jumping(owner, target, LocalPosition, to, power, jumps, duration);
}

Tween Path(Owner owner, SceneObject& target, std::vector<Vec3> points, float duration, PathType type, int resolution) {
    return Following(owner, target, WorldPosition, std::move(points), duration, type, resolution);
}

Tween LocalPath(Owner owner, SceneObject& target, std::vector<Vec3> points, float duration, PathType type,
                int resolution) {
    return Following(owner, target, LocalPosition, std::move(points), duration, type, resolution);
}

Tween Value(Owner owner, float from, float to, float duration, std::function<void(float)> set) {
    const auto get = [from] { return from; };
    // With no object to animate, the owner serves as the subject. The target is then cleared, so
    // that Kill on the owner does not match this tween.
    return Property(owner, *owner, get, std::move(set), to, duration).SetTarget({});
}

Tween Property(Owner owner, const Tracked& target, std::function<float()> get, std::function<void(float)> set, float to,
               float duration) {
    return Start(
        owner, &target, duration, [get = std::move(get), set = std::move(set), to](TweenState& state) -> Apply {
            // Read once, at the first seek; later changes made elsewhere to the value do not move
            // the start.
            const float from = get();
            return [set, from, end = Aim(state, from, to)](float progress) { set(Blend(from, end, progress)); };
        });
}

Tween DelayedCall(Owner owner, float seconds, std::function<void()> callback) {
    // A tween with nothing to show, whose completion is the call. It goes on while the time scale
    // is 0, and never calls back once the owner is gone.
    return Start(owner, nullptr, seconds, {}).SetUnscaled().OnComplete(std::move(callback));
}

Sequence NewSequence(Owner owner) {
    // Starts with no length and grows as steps are added. Add them before the next UpdateAll,
    // which would finish an empty sequence at once.
    return Sequence(TweenRunner::Current().Start(*owner, nullptr, 0, {}));
}

void Kill(const Tracked& target, OnKill mode) {
    KillWhere(mode, [handle = target.GetHandle()](const TweenState& state) { return state.target == handle; });
}

void KillId(std::string_view id, OnKill mode) {
    // Tweens without an id hold an empty one, so an empty `id` must match nothing.
    KillWhere(mode, [id](const TweenState& state) { return !id.empty() && state.id == id; });
}

void KillAll() {
    KillWhere(OnKill::Stop, [](const TweenState&) { return true; });
}

int ActiveCount() {
    // A sequence counts as one, whatever it holds.
    const auto isActive = [](const auto& state) { return state->IsAlive() && !state->inSequence; };
    return static_cast<int>(std::ranges::count_if(TweenRunner::Current().running, isActive));
}

void UpdateAll() {
    // A tween that a callback starts gets its first step in the next frame.
    auto& running = TweenRunner::Current().running;
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // The reference stays good when a callback makes the list grow, because the list holds
        // pointers and nothing is erased until the loop is over.
        TweenState& state = *running[i];
        const float delta = state.unscaled ? Time::UnscaledDelta() : Time::Delta();
        // A time scale of 0 gives a delta of 0, so scaled tweens stand still and their update
        // callbacks do not run.
        if (!state.IsAlive() || state.inSequence || state.paused || delta <= 0) continue;
        state.elapsed += delta;
        state.Run(state.elapsed);
    }
    // Tweens that have joined a sequence leave the list too, since the sequence's steps now hold
    // them.
    std::erase_if(running, [](const auto& state) { return !state->IsAlive() || state->inSequence; });
}

}  // namespace Tweens
