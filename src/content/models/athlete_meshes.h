#pragma once

#include "engine/graphics/mesh.h"

// Skinned to the skeleton.

/// Slots: skin, right sleeve, left sleeve.
MeshPtr AthleteBodyMesh();
/// Slots: jersey, shorts, trim.
MeshPtr AthleteKitMesh();

/// Around the ankle. Slots: upper, sole and trim.
MeshPtr SneakerMesh();
