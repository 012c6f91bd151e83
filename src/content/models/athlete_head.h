#pragma once

#include "engine/graphics/mesh.h"

enum class HairStyle { None, Curls, Afro, Mohawk, TopKnot, FlatTop, Braids };

// All lie around the middle of the skull, which faces +z.

/// The skull with its ears and nose.
Mesh BareHeadMesh();
/// Eyes, brows and a grin, in colours of their own.
MeshPtr FaceMesh();
/// Empty for `None`.
MeshPtr HairMesh(HairStyle style);
MeshPtr BeardMesh();
MeshPtr BandanaMesh();
