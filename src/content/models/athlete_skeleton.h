#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"

/// The joints of an athlete who stands on the origin, faces +z and lets the arms hang straight down.
namespace Skeleton {

/// The left hand takes the ball and shoots.
enum Side { Left, Right };
inline constexpr std::array Sides{Left, Right};

constexpr float Sign(Side side) {
    return side == Left ? -1.f : 1.f;
}

/// The name of a paired joint's object: "ThighL".
inline std::string Named(const std::string& joint, Side side) {
    return joint + (side == Left ? "L" : "R");
}

/// What the skinned meshes count into. The right bone of a pair follows the left.
enum Bone {
    Hips,
    Chest,
    Head,
    Arm,
    Forearm = Arm + 2,
    Hand = Forearm + 2,
    Thigh = Hand + 2,
    Shin = Thigh + 2,
    BoneCount = Shin + 2
};

constexpr int Paired(Bone bone, Side side) {
    return static_cast<int>(bone) + static_cast<int>(side);
}

inline constexpr float AnkleY = 0.2f;
inline constexpr float KneeY = 0.63f;
inline constexpr float HipsY = 1.12f;
inline constexpr float ChestY = 1.32f;
inline constexpr float ShoulderY = 1.86f;
inline constexpr float ElbowY = 1.41f;
inline constexpr float WristY = 0.99f;
inline constexpr float NeckY = 2.06f;
/// The middle of the skull.
inline constexpr float HeadY = 2.37f;
inline constexpr float LegX = 0.175f;
inline constexpr float ShoulderX = 0.42f;

}  // namespace Skeleton
