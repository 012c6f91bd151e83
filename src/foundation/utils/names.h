/*
 * Gives the layer, tag and scene names as constants, so that a misspelt name fails to compile
 * instead of matching nothing at run time. Each layer stands here twice, as text and as a number
 * under the same name with `_INT` added. Nothing ties the two together, so a change to a layer has
 * to be made in both lists.
 */
#pragma once

/// The physics layers, by name and by number.
namespace LayerNames {
inline constexpr char DEFAULT[] = "Default";
inline constexpr char TRANSPARENT_FX[] = "TransparentFX";
inline constexpr char IGNORE_RAYCAST[] = "Ignore Raycast";
inline constexpr char WATER[] = "Water";
inline constexpr char UI[] = "UI";
inline constexpr char HIT_ABLE_WITH_BALL[] = "HitAbleWithBall";
inline constexpr char HOOP_OBJECT[] = "HoopObject";
inline constexpr char BALL[] = "Ball";

inline constexpr int DEFAULT_INT = 0;
inline constexpr int TRANSPARENT_FX_INT = 1;
inline constexpr int IGNORE_RAYCAST_INT = 2;
// The numbers skip 3, so they don't follow from a name's place in the list above: `WATER` is the
// fourth name, but its number is 4.
inline constexpr int WATER_INT = 4;
inline constexpr int UI_INT = 5;
inline constexpr int HIT_ABLE_WITH_BALL_INT = 6;
inline constexpr int HOOP_OBJECT_INT = 7;
inline constexpr int BALL_INT = 8;
}  // namespace LayerNames

/// The tags that contacts are told apart by.
namespace TagNames {
inline constexpr char UNTAGGED[] = "Untagged";
inline constexpr char RESPAWN[] = "Respawn";
inline constexpr char FINISH[] = "Finish";
inline constexpr char EDITOR_ONLY[] = "EditorOnly";
inline constexpr char MAIN_CAMERA[] = "MainCamera";
inline constexpr char PLAYER[] = "Player";
inline constexpr char GAME_CONTROLLER[] = "GameController";
inline constexpr char COLLECTABLE[] = "Collectable";
inline constexpr char OBSTACLE[] = "Obstacle";
inline constexpr char ROAD[] = "Road";
inline constexpr char GATE[] = "Gate";
inline constexpr char MONEY[] = "Money";
inline constexpr char FINISH_WALL[] = "FinishWall";
inline constexpr char GROUND[] = "Ground";
inline constexpr char BULLET[] = "Bullet";
inline constexpr char COLLECTABLE_BALL[] = "CollectableBall";
// This tag and `BALL` have the same text as the layers of those names; only the namespace shows
// which is meant.
inline constexpr char HOOP_OBJECT[] = "HoopObject";
inline constexpr char BALL[] = "Ball";
inline constexpr char MINI_GAME[] = "MiniGame";
inline constexpr char BALL_STOPPER[] = "BallStopper";
inline constexpr char LEVEL_END_OBJECT[] = "LevelEndObject";
}  // namespace TagNames

/// The scenes that may be asked for by name.
namespace SceneNames {
inline constexpr char ORVANESCENE[] = "orvane_scene";
inline constexpr char GAME[] = "Game";
inline constexpr char TEST[] = "Test";
}  // namespace SceneNames
