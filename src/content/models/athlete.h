#pragma once

#include <array>

#include "content/models/athlete_head.h"
#include "engine/core/ref.h"
#include "engine/graphics/material.h"

class Animator;
class MeshRenderer;
class SceneObject;
class WorldText;

struct AthleteKit {
    Color jersey, shorts, trim;
};

/// What tells one athlete from another, for the model and for the portrait.
struct AthleteLook {
    Color skin;
    AthleteKit kit;
    HairStyle hairStyle = HairStyle::None;
    Color hair;
    bool hasBeard = false;
    bool hasBandana = false;
    /// Of the bandana, the right sleeve and the sneakers.
    Color accent;
    bool hasSleeve = false;
    int number = 0;
};

MaterialPtr SkinMaterial(Color skin);
Materials KitMaterials(const AthleteKit& kit);

/// The parts of a built athlete that the game dresses and moves.
struct Athlete {
    /// On the model's root. It has no controller yet.
    Animator& animator;
    SceneObject& chest;
    /// Where a held ball's middle is.
    SceneObject& grip;
    MeshRenderer& body;
    MeshRenderer& clothes;
    std::array<Ref<MeshRenderer>, 2> shoes;
    MeshRenderer& hair;
    MeshRenderer& beard;
    MeshRenderer& bandana;
    /// On the back, alone under a holder that may be turned or mirrored.
    WorldText& number;
};

/// A child that is a rigged athlete, 2.7 tall and facing +z.
Athlete AddAthlete(SceneObject& parent, const AthleteLook& look);
