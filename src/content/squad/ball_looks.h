#pragma once

#include <memory>

#include "gameplay/data/ball_visual_data_so.h"

/// Every look of a ball. The meshes have radius 1 and are scaled by their user; any of them takes the negative and
/// the golden materials too.
std::shared_ptr<const BallVisualDataSo> BallVisuals();
