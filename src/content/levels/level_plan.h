#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "content/environment/scenery.h"
#include "engine/core/math.h"
#include "gameplay/track/gates/shooting_gate_types.h"

class DataNode;

/// The measures that level files and the pieces' models agree on.
namespace TrackMeasures {
inline constexpr float HalfWidth = 4;
inline constexpr float ConveyorX = -5;
inline constexpr float ConveyorTop = 0.15f;
inline constexpr float GateWidth = 4;
inline constexpr float HoopWidth = 2.4f;
inline constexpr float BallSpacing = 1.4f;
/// The highest run speed at which a full zone empties within the room that a level leaves after it.
inline constexpr float FastestRun = 8;
inline constexpr float BallRollSpeed = 17;
static_assert(BallRollSpeed > FastestRun, "a ball must reach its zone before the squad");
}  // namespace TrackMeasures

struct HoopPlan {
    Vec3 position;
    float value = 0;
    int barrier = 0;
    /// Each step from the one before it; empty for a hoop that stands still.
    std::vector<Vec3> path;
    /// How near the squad is when the hoop sets off.
    float startsAt = 12;
};

struct GatePlan {
    Vec3 position;
    /// Empty for a character gate, whose value is the squad's new size.
    std::optional<ShootingGateTypes> type;
    float value = 0;
    int barrier = 0;
    /// The seconds of one slide across the track; 0 for a gate that stands still.
    float slide = 0;
};

struct BallPlan {
    Vec3 position;
    float value = 0;
    int barrier = 0;
    float slide = 0;
    /// More than one make a group, side by side.
    int count = 1;
    bool golden = false;
};

struct ZonePlan {
    Vec3 position;
};

using PiecePlan = std::variant<HoopPlan, GatePlan, BallPlan, ZonePlan>;

/// A level file, read and checked. assets/levels/README.md describes the format.
struct LevelPlan {
    std::vector<PiecePlan> pieces;
    /// The z of the finish line.
    float finish = 0;
    Scenery scenery = Scenery::City;
};

/// Throws `ContentError`, naming the file, the field and the rule.
LevelPlan ReadLevelPlan(const DataNode& file);
