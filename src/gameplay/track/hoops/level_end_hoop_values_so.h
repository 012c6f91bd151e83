#pragma once

#include <vector>

#include "engine/graphics/material.h"

struct LevelEndHoopValuesData {
    std::vector<int> Values;
};

struct LevelEndHoopMaterials {
    Materials visualMaterials;
};

/// The hit points and the colour of each row of the level-end zone.
struct LevelEndHoopValuesSO {
    LevelEndHoopValuesData HoopValuesList;
    Materials HoopColorsList;
};
