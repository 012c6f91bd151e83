#pragma once

#include "engine/core/math.h"

class BarrierWithPhysics;
class CableBarrier;
class HoopAndGateChainBarrier;
class SceneObject;

/// Where a barrier stands before its target, and how big it is.
struct BarrierPlace {
    /// The middle of its foot.
    Vec3 position;
    Vec2 size;
    /// Without hit points the target destroys it at once, so only an empty shell is built.
    bool isUsed = false;
};

// Each is inactive until its target chooses it.
BarrierWithPhysics& AddFenceBarrier(SceneObject& parent, const BarrierPlace& place);
CableBarrier& AddCableBarrier(SceneObject& parent, const BarrierPlace& place);
HoopAndGateChainBarrier& AddChainBarrier(SceneObject& parent, const BarrierPlace& place);
