#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

/// Of the balls that are carried and thrown.
inline constexpr float BallRadius = 0.36f;

/// Radius 1, its quarters alternating between two slots.
MeshPtr BasketballMesh();
/// Leather of that colour, with seams.
MaterialPtr BasketballMaterial(Color color, float gloss = 0.35f);
