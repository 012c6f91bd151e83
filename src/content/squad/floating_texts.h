#pragma once

#include "engine/scene/object_template.h"

/// A `HoopFloatingText`: the yellow "+2" over a hoop.
ObjectTemplate HoopFloatingTextTemplate();
/// A `CapacityFloatingText`: "MAX" over a gate or a ball that is full.
ObjectTemplate CapacityFloatingTextTemplate();
/// A `ShootingFloatingText`, to ride on a ball.
ObjectTemplate ShootingFloatingTextTemplate();
