#pragma once

#include <memory>

struct AnimatorController;

/// The events of the shooting clip.
namespace ShotEvents {
inline constexpr char GetBallToHand[] = "GetBallToHand";
inline constexpr char CheckFront[] = "CheckFront";
}  // namespace ShotEvents

/// Idles or runs on one layer and, on the layer above, takes balls from a car on the left and shoots them.
std::shared_ptr<const AnimatorController> ShooterController();

/// Spins the grip on a fingertip, the other hand on the hip.
std::shared_ptr<const AnimatorController> ShowOffController();
