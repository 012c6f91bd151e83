#include "engine/graphics/draw_list.h"

#include <optional>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace {

/// A camera at the origin that looks along +z, over a squad-like object at z = 10.
class DrawListTest : public EngineTest {
protected:
    DrawListTest() {
        camera.keepInView = kept;
        camera.clearing = {0, 2.5f};
    }

    static MeshRenderer& AddBox(float z, Materials materials) {
        const MeshPtr box = std::make_shared<const Mesh>(MeshBuilder().Box({}, Vec3(1)).Build());
        return AddMesh(NewObject("Box", {0, 0, z}), box, std::move(materials));
    }

    /// What the frame draws of `renderer`, if anything.
    [[nodiscard]] std::optional<MeshItem> Drawn(const MeshRenderer& renderer) {
        DrawList list;
        application.Collect(list);
        for (const MeshItem& item : list.meshes) {
            if (item.toWorld == renderer.Object().WorldMatrix()) return item;
        }
        return std::nullopt;
    }

    Camera& camera = NewObject("Camera").Add<Camera>();
    SceneObject& kept = NewObject("Kept", {0, 0, 10});
    MaterialPtr solid = MakeMaterial({.color = Colors::White});
    MaterialPtr glass = MakeMaterial({.color = Colors::White.WithAlpha(0.6f), .transparent = true});
};

TEST_F(DrawListTest, WhatGivesWayFadesOnceItComesBetweenTheEyeAndWhatIsKeptInViewAndDrawsSeeThrough) {
    struct Case {
        float z;
        bool givesWay;
        bool isGlass;
        std::optional<float> alpha;
        bool transparent;
    };
    const Case cases[] = {
        {14, true, false, 1, false},            // ahead
        {10, true, false, 1, false},            // level with it
        {8.75f, true, false, 0.5f, true},       // halfway through the clearing: a solid turns see-through
        {8.75f, true, true, 0.3f, true},        // glass keeps its own share of light
        {6, true, false, std::nullopt, false},  // past the clearing: not drawn at all
        {6, false, false, 1, false},            // what does not give way stays as it is
    };
    for (const Case& at : cases) {
        MeshRenderer& renderer = AddBox(at.z, {at.isGlass ? glass : solid});
        renderer.fading.givesWay = at.givesWay;
        const std::optional<MeshItem> item = Drawn(renderer);
        const std::string what =
            "z " + std::to_string(at.z) + (at.givesWay ? "" : ", standing") + (at.isGlass ? ", glass" : "");
        ASSERT_EQ(item.has_value(), at.alpha.has_value()) << what;
        if (item) {
            EXPECT_NEAR(item->color.a, at.isGlass && *at.alpha == 1 ? 0.6f : *at.alpha, 1e-4f) << what;
            EXPECT_EQ(item->transparent, at.transparent || at.isGlass) << what;
        }
        renderer.Object().DestroyImmediately();
    }

    // Without anything to keep in view, nothing gives way.
    MeshRenderer& renderer = AddBox(6, {solid});
    renderer.fading.givesWay = true;
    camera.keepInView = {};
    ASSERT_TRUE(Drawn(renderer));
    EXPECT_FALSE(Drawn(renderer)->transparent);
}

TEST_F(DrawListTest, TextsAndPicturesGiveWayAsMeshesDo) {
    auto& text = NewObject("Label", {0, 0, 8.75f}).Add<WorldText>();
    text.text = "12";
    text.color = Colors::White.WithAlpha(0.8f);
    text.fading.givesWay = true;
    auto& sprite = NewObject("Icon", {0, 0, 6}).Add<SpriteRenderer>();
    sprite.sprite = std::make_shared<const Sprite>();
    sprite.color = Colors::White;
    sprite.fading.givesWay = true;

    DrawList list;
    application.Collect(list);
    ASSERT_EQ(list.labels.size(), 1u);
    EXPECT_NEAR(list.labels.front().color.a, 0.4f, 1e-4f);
    EXPECT_TRUE(list.quads.empty());
}

TEST_F(DrawListTest, NothingIsDrawnBeyondItsDrawDistance) {
    camera.keepInView = {};
    MeshRenderer& renderer = AddBox(20, {solid});
    // The box's middle lies 20 in front of the eye.
    for (const auto& [distance, drawn] :
         {std::pair(0.f, true), {40, true}, {20.5f, true}, {19.5f, false}, {5, false}}) {
        renderer.fading.drawDistance = distance;
        const std::optional<MeshItem> item = Drawn(renderer);
        ASSERT_EQ(item.has_value(), drawn) << distance;
        if (!item) continue;
        EXPECT_FALSE(item->transparent) << distance;
    }
}

}  // namespace
