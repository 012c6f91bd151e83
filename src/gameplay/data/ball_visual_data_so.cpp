/*
 * Picks a ball's look from its power, in equal steps.
 */
#include "gameplay/data/ball_visual_data_so.h"

#include "foundation/utils/table_rows.h"

const BallVisual& BallVisualDataSo::GetVisual(float ballPower) const {
    // With steps of 10 and three looks, power 35 gives index 3, which wraps to row 0.
    return LoopedRow(visualDatas, FloorToInt(ballPower / static_cast<float>(ballColorChangeValue)));
}
