#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

class SceneObject;
class WorldText;

/// The dark blue of every outline and of text on white.
inline constexpr Color Ink = Rgb(0x1c2350);

// The three finishes of the toy court.
MaterialPtr Matte(Color color = Colors::White);
MaterialPtr Glossy(Color color = Colors::White);
/// See-through by the colour's alpha.
MaterialPtr Glass(Color color);

/// A child that shows a mesh.
SceneObject& AddPart(SceneObject& parent, std::string name, Vec3 position, MeshPtr mesh, Materials materials);

/// A child that shows a white, outlined text.
WorldText& AddLabel(SceneObject& parent, std::string name, Vec3 position, float size, std::string text = {});
