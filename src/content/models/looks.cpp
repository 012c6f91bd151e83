/*
 * Gives the models their shared finishes and two shortcuts for adding children. The finishes
 * differ only in gloss, glow and transparency, and both shortcuts create the child at a position
 * before putting the mesh or text on it.
 */
#include "content/models/looks.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/scene_object.h"

MaterialPtr Matte(Color color) {
    return MakeMaterial({.color = color, .gloss = 0.08f});
}

MaterialPtr Glossy(Color color) {
    return MakeMaterial({.color = color, .gloss = 0.6f});
}

MaterialPtr Glass(Color color) {
    return MakeMaterial({.color = color, .gloss = 0.3f, .glow = 0.6f, .transparent = true});
}

SceneObject& AddPart(SceneObject& parent, std::string name, Vec3 position, MeshPtr mesh, Materials materials) {
    SceneObject& part = parent.AddChild(std::move(name), position);
    AddMesh(part, std::move(mesh), std::move(materials));
    return part;
}

// Returns the text itself, not its object, so a caller can go on styling it.
WorldText& AddLabel(SceneObject& parent, std::string name, Vec3 position, float size, std::string text) {
    auto& label = parent.AddChild(std::move(name), position).Add<WorldText>();
    label.text = std::move(text);
    label.style.size = size;
    label.style.outlineColor = Ink;
    return label;
}
