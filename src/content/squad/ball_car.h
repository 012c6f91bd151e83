#pragma once

class BallCarEntity;
class SceneObject;

/// From the squad's root, where the first shooter stands. The second stands as far again.
inline constexpr float BallCarX = -1.1f;

/// The rack on wheels. All that shows of it is under its `topPartTransform`.
BallCarEntity& AddBallCar(SceneObject& squad);
