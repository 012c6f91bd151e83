#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/debug_draw.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/sky.h"
#include "engine/graphics/text_style.h"
#include "engine/graphics/texture.h"

/// A picture on the screen. Without a sprite it is a plain rectangle; a sprite with a border is nine-sliced.
struct ScreenImage {
    SpritePtr sprite;
    /// Scales the nine-slice border. A border too big for the rectangle is scaled down evenly.
    float borderScale = 1;
    /// The part of the rectangle that is shown, as fractions of it.
    Rect visible{0, 0, 1, 1};
};

struct ScreenText {
    std::string text;
    TextStyle style;
};

/// One thing on the screen.
struct ScreenItem {
    std::variant<ScreenImage, ScreenText> content;
    /// In the item's own space.
    Rect rect;
    /// From there to pixels from the bottom left; z is dropped.
    Mat4 toScreen;
    Color color;
    /// In pixels.
    std::optional<Rect> clip;
};

/// Where the world is seen from, and in what light.
struct WorldView {
    Mat4 view, projection;
    Vec3 eye;
    Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    Sky sky;

    /// How far in front of the eye a point lies.
    [[nodiscard]] float DepthOf(Vec3 point) const { return glm::dot(point - eye, forward); }
};

/// One slot of a mesh, with what its material says.
struct MeshItem {
    MeshPtr mesh;
    int slot = 0;
    Mat4 toWorld;
    Color color;
    TexturePtr texture;
    Vec4 tilingAndOffset{1, 1, 0, 0};
    float gloss = 0, glow = 0;
    bool transparent = false, doubleSided = false;
    /// A skinned mesh's part of `DrawList::bones`, which stands in for `toWorld`.
    int firstBone = 0, boneCount = 0;
    /// Of its middle, in front of the eye.
    float depth = 0;
};

/// An unlit picture in the world, spanning `center` plus and minus each half axis. Without a sprite it is a soft dot.
struct WorldQuad {
    SpritePtr sprite;
    Vec3 center, halfRight, halfUp;
    Color color;
};

/// A cut across a ribbon.
struct RibbonRung {
    Vec3 left, right;
    Color color;
};

/// A part of `DrawList::rungs`, joined up.
struct Ribbon {
    int firstRung = 0, rungCount = 0;
};

/// A text in the x and y of `toWorld`, centred on its origin.
struct WorldLabel {
    std::string text;
    TextStyle style;
    Vec2 box;
    Mat4 toWorld;
    Color color;
};

/// Everything that one frame shows. The simulation fills it and the renderer draws it; neither knows the other.
struct DrawList {
    Vec2i screenSize;

    /// Without a camera there is only the sky.
    WorldView world;
    std::vector<MeshItem> meshes;
    std::vector<Mat4> bones;
    /// Drawn before anything else that is see-through.
    std::vector<WorldQuad> shadows;
    std::vector<WorldQuad> quads;
    std::vector<Ribbon> ribbons;
    std::vector<RibbonRung> rungs;
    std::vector<WorldLabel> labels;
    std::vector<DebugLine> lines;

    /// Back to front, over the world.
    std::vector<ScreenItem> screen;

    void Clear();
};

/// Adds what the main camera sees.
void CollectWorld(DrawList& list);
