#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

/// One look of a ball. The colour of its first material is also that of its trail.
struct BallVisual {
    MeshPtr ballMesh;
    ::Materials Materials;
};

/// The looks that a ball runs through, again and again, as its power rises.
struct BallVisualDataSo {
    /// The power from one look to the next.
    int ballColorChangeValue = 1;
    std::vector<BallVisual> visualDatas;
    Materials negativeBallMaterials;
    Materials goldenBallsMaterials;

    [[nodiscard]] const BallVisual& GetVisual(float ballPower) const;
    [[nodiscard]] const Materials& NegativeBallMaterials() const { return negativeBallMaterials; }
    [[nodiscard]] const Materials& GoldenBallMaterials() const { return goldenBallsMaterials; }
};
