#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

class SceneObject;

/// Makes and kills tweens. Each has an `owner`, with which it ends, and most have a target: the thing they animate,
/// with which they also end and by which they are killed. A tween starts by itself, reads its start value when it
/// first runs, eases out-quad and counts scaled time unless told otherwise, and lands exactly on its end value.
namespace Tweens {

using Owner = const Tracked*;

/// In safe mode (the default) a tween whose callback throws is only warned of; otherwise that is an error.
void Init(bool safeMode);

Tween Move(Owner owner, SceneObject& target, Vec3 to, float duration);
Tween MoveX(Owner owner, SceneObject& target, float to, float duration);
Tween MoveY(Owner owner, SceneObject& target, float to, float duration);
Tween MoveZ(Owner owner, SceneObject& target, float to, float duration);
Tween LocalMove(Owner owner, SceneObject& target, Vec3 to, float duration);
Tween LocalMoveX(Owner owner, SceneObject& target, float to, float duration);
Tween LocalMoveZ(Owner owner, SceneObject& target, float to, float duration);

Tween Scale(Owner owner, SceneObject& target, Vec3 to, float duration);
Tween Scale(Owner owner, SceneObject& target, float to, float duration);
Tween ScaleX(Owner owner, SceneObject& target, float to, float duration);

enum class Turn { Shortest, Beyond360 };
Tween Rotate(Owner owner, SceneObject& target, Vec3 degrees, float duration, Turn turn = Turn::Shortest);
Tween LocalRotate(Owner owner, SceneObject& target, Vec3 degrees, float duration, Turn turn = Turn::Shortest);

/// Springs the scale out by `punch` and back, `vibrato` swings a second; `elasticity` is how far it swings under.
Tween PunchScale(Owner owner, SceneObject& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
/// Shakes the local position, fading out. `randomness` is how many degrees each swing may stray from straight back.
Tween ShakePosition(Owner owner, SceneObject& target, float duration, float strength, int vibrato = 10,
                    float randomness = 90);

/// Moves to `to` in arcs that rise `power` above the straight line.
Tween Jump(Owner owner, SceneObject& target, Vec3 to, float power, int jumps, float duration);
Tween LocalJump(Owner owner, SceneObject& target, Vec3 to, float power, int jumps, float duration);

enum class PathType { Linear, CatmullRom };
/// From where the target stands through the points, at an even speed. A curve has `resolution` pieces a segment.
Tween Path(Owner owner, SceneObject& target, std::vector<Vec3> points, float duration, PathType type = PathType::Linear,
           int resolution = 10);
Tween LocalPath(Owner owner, SceneObject& target, std::vector<Vec3> points, float duration,
                PathType type = PathType::Linear, int resolution = 10);

/// Hands `set` a number going from `from` to `to`. It has no target.
Tween Value(Owner owner, float from, float to, float duration, std::function<void(float)> set);
/// Animates any number of `target`; both functions may capture it.
Tween Property(Owner owner, const Tracked& target, std::function<float()> get, std::function<void(float)> set, float to,
               float duration);

/// Counts unscaled time and has no target.
Tween DelayedCall(Owner owner, float seconds, std::function<void()> callback);

Sequence NewSequence(Owner owner);

/// Kills the tweens whose target this is; those that it only owns go on.
void Kill(const Tracked& target, OnKill mode = OnKill::Stop);
void KillId(std::string_view id, OnKill mode = OnKill::Stop);
/// Delayed calls too. Safe inside a tween's callback.
void KillAll();

[[nodiscard]] int ActiveCount();

/// The engine's step.
void UpdateAll();

}  // namespace Tweens
