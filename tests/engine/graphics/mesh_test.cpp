/*
 * Judges meshes by their geometry instead of by lists of expected vertices. ForEachTriangle hands
 * each triangle to a visitor, and the first test sums these into a volume that exposes holes and
 * flipped faces. The second merges coloured boxes under one root and checks the bounds and vertex
 * colours of the result.
 */
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "support/engine_test.h"

namespace {

using MeshTest = EngineTest;

/// Calls `visit` with each triangle's corners and the vector that its winding makes point outwards.
template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit) {
    for (const auto& slot : mesh.slots) {
        for (std::size_t i = 0; i < slot.size(); i += 3) {
            const Vertex &a = mesh.vertices[slot[i]], &b = mesh.vertices[slot[i + 1]], &c = mesh.vertices[slot[i + 2]];
            // The cross product is left unnormalised: its length is twice the triangle's area,
            // which the volume sum below depends on.
            visit(a, b, c, glm::cross(b.position - a.position, c.position - a.position));
        }
    }
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    struct Case {
        const char* name;
        Mesh mesh;
        float volume;
    };
    // A 2 by 2 square of area 4 less a notch of area 1, so a depth of 2 gives a volume of 6.
    const std::vector<Vec2> notched{{0, 0}, {0, 2}, {1, 1}, {2, 2}, {2, 0}};
    // The rounded box adds up from a core of 1, six slabs of 0.5, twelve quarter cylinders and
    // eight corners that make one sphere of radius 0.5. The capsule's axis (3, -4, 0) is 5 long.
    const Case cases[] = {
        {"box", MeshBuilder().Box({}, {1, 2, 3}).Build(), 6},
        {"rounded box", MeshBuilder().RoundedBox({}, {2, 2, 2}, 0.5f, 8).Build(), 1 + 3 + 0.75f * Pi + Pi / 6},
        {"sphere", MeshBuilder().Sphere({}, 1, 48).Build(), 4 * Pi / 3},
        {"cylinder", MeshBuilder().Cylinder({}, 1, 2, 48).Build(), 2 * Pi},
        {"rod", MeshBuilder().Rod({0, 0, 3}, {0, 0, 1}, 1, 48).Build(), 2 * Pi},
        {"capsule", MeshBuilder().Capsule({}, {3, -4, 0}, 1, 1, 48).Build(), 5 * Pi + 4 * Pi / 3},
        {"torus", MeshBuilder().Torus({}, 2, 0.5f, 48, 32).Build(), Pi * Pi},
        {"cone", MeshBuilder().Lathe({}, {{0, 0}, {1, 0}, {1, 0}, {0, 3}}, 48).Build(), Pi},
        {"concave prism", MeshBuilder().Prism({}, notched, 2).Build(), 6},
    };
    for (const auto& [name, solid, volume] : cases) {
        for (const float mirror : {1.f, -1.f}) {
            SCOPED_TRACE(testing::Message() << name << " by " << mirror);
            // The scale doubles the volume, and a negative one mirrors the solid, which turns the
            // faces inside out unless the winding is reversed. The offset keeps the solid away
            // from the origin, where a hole would distort the sum more.
            const Mesh mesh = MeshBuilder().Append({{5, 6, 7}, {10, 20, 30}, {mirror * 2, 1, 1}}, solid).Build();
            float enclosed = 0;
            int facingInwards = 0;
            ForEachTriangle(mesh, [&](const Vertex& a, const Vertex& b, const Vertex& c, Vec3 outwards) {
                // The triangle and the origin span a tetrahedron of this signed volume. Over a
                // closed surface the parts outside the solid cancel out.
                enclosed += glm::dot(a.position, outwards) / 6;
                // The <= also counts a triangle without area.
                facingInwards += glm::dot(a.normal + b.normal + c.normal, outwards) <= 0;
            });
            // Allows 2% of the doubled volume, since round solids are built from flat faces.
            EXPECT_NEAR(enclosed, 2 * volume, 0.04f * volume);
            EXPECT_EQ(facingInwards, 0);
        }
    }
}

TEST_F(MeshTest, CombiningKeepsPlacesAndColoursInOneMeshAndLeavesHiddenOnesOut) {
    const auto box = std::make_shared<const Mesh>(MeshBuilder().Box({}, Vec3(2)).Build());
    SceneObject& root = NewObject("Root", {100, 0, 0});
    AddMesh(root.AddChild("Red", {-3, 0, 1}), box, {MakeMaterial({.color = Rgb(0xff0000)})});
    AddMesh(root.AddChild("Blue", {3, 0, 1}), box, {MakeMaterial({.color = Rgb(0x0000ff)})});
    AddMesh(root.AddChild("Hidden", {9, 0, 1}), box, {MakeMaterial({})}).Object().SetActive(false);

    CombineStaticMeshes(root);

    auto renderers = root.GetAllInChildren<MeshRenderer>();
    // Leaves out renderers that are still under the root but no longer live.
    std::erase_if(renderers, [](const auto& renderer) { return !renderer->IsLive(); });
    ASSERT_EQ(renderers.size(), 1u);
    const Mesh& combined = *renderers[0]->mesh;
    // The blue box reaches 100 + 3 + 1 = 104; the hidden one would have taken this to 110.
    EXPECT_EQ(combined.bounds.Transformed(renderers[0]->Object().WorldMatrix()).max, Vec3(104, 1, 2));
    for (const Vertex& vertex : combined.vertices) {
        // Vertices are relative to the root: red spans -4 to -2 and blue 2 to 4, so the sign of x
        // tells them apart.
        EXPECT_EQ(vertex.color, Rgb(vertex.position.x < 0 ? 0xff0000 : 0x0000ff));
    }
}

}  // namespace
