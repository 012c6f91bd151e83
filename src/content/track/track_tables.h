#pragma once

#include <memory>
#include <vector>

#include "gameplay/track/collectables/i_collectable_ball_data_provider.h"
#include "gameplay/track/gates/i_gate_data_provider.h"
#include "gameplay/track/hoops/i_hoop_data_provider.h"
#include "gameplay/track/hoops/level_end_hoop_values_so.h"

/// tables/track_tiers.json. An increment is added for each tier past its table's last row.
struct TrackTiers {
    std::vector<GateData> gates;
    /// One for each row of `gates`.
    std::vector<MaterialPtr> gateTrims;
    float gateIncrement = 0;
    std::vector<HoopData> hoops;
    float hoopIncrement = 0;
    std::vector<CollectableBallData> balls;
    float ballIncrement = 0;
};

/// tables/level_end.json.
struct LevelEndTable {
    /// From the finish line.
    float firstRow = 0;
    float rowSpacing = 0;
    std::shared_ptr<const LevelEndHoopValuesSO> rows;

    [[nodiscard]] int RowCount() const { return static_cast<int>(rows->HoopColorsList.size()); }
    [[nodiscard]] float RowZ(int row) const { return firstRow + static_cast<float>(row) * rowSpacing; }
};

// Both throw `ContentError`.
const TrackTiers& GetTrackTiers();
const LevelEndTable& GetLevelEndTable();
