/*
 * Pins down the results of small helpers for vectors, numbers, texts, tilemaps, object trees,
 * rays, pointer input and animator matching. The pure functions are checked through tables of
 * actual and expected values, whose calls run while the table is built. The others need live
 * objects, so they run on the engine fixture and step time or input before they look at the scene.
 */
#include "foundation/helpers/animator_utilities.h"
#include "foundation/helpers/geometry_utilities.h"
#include "foundation/helpers/grid_helpers.h"
#include "foundation/helpers/object_helpers.h"
#include "foundation/helpers/ray_helpers.h"
#include "foundation/helpers/text_utilities.h"
#include "foundation/helpers/vector_helpers.h"
#include "support/engine_test.h"

namespace {

using namespace CustomUtilities;
using namespace Tamvel::Utils;
using HelpersTest = EngineTest;

class Marker final : public Component {};

// The type of the argument is left open, so the matcher serves Vec3 and Vec2 alike. The tolerance
// absorbs the rounding of rotations and projections.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.001f;
}

TEST(GeometryHelpers, Vectors) {
    // ProjectOnTangent keeps the length: (5, 0, 0) on the slope with normal (-0.6, 0.8, 0) becomes
    // 5 * (0.8, 0.6, 0) = (4, 3, 0). The last flag of DeflectVector decides the same question,
    // giving length 3 without it and the full 5 with it. RotatePointAround turns the offset (0, 0,
    // 2) into (2, 0, 0) before adding the pivot back. An empty direction removes nothing.
    const std::pair<Vec3, Vec3> cases[]{
        {Substract({5, 5, 5}, {1, 2, 3}), {4, 3, 5}},
        {ProjectOnTangent({5, 0, 0}, {-0.6f, 0.8f, 0}, Axis::Up), {4, 3, 0}},
        {DeflectVector({0, 4, 3}, Axis::Right, Axis::Up, false), {0, 0, 3}},
        {DeflectVector({0, 4, 3}, Axis::Right, Axis::Up, true), {0, 0, 5}},
        {RemoveComponent({1, 2, 3}, {0, 9, 0}), {1, 0, 3}},
        {RemoveComponent({1, 2, 3}, {}), {1, 2, 3}},
        {RotatePointAround({1, 0, 3}, {1, 0, 1}, 90, Axis::Up), {3, 0, 1}},
        {VectorHelper::YX({1, 2}), {0, 1, 2}},
    };
    for (const auto& [actual, expected] : cases) EXPECT_THAT(actual, IsNear(expected));
}

TEST(GeometryHelpers, Numbers) {
    // FeetToDecimal reads the hundredths as inches, so 5.06 is 5 feet 6 inches, or 5.5, while 5.5
    // runs past twelve inches and stops at 6. FindNumber gives -1 below the first entry and the
    // last index, 2, above the final one.
    const std::pair<float, float> cases[]{
        {SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90},
        {SignedAngle(Axis::Right, Axis::Forward, Axis::Up), -90},
        {GetTriangleValue(10, 8, 4, 9, 0, 0), 4},
        {GetTriangleValue(10, 8, 4, 11.5f, 0, 0), 2},
        {GetTriangleValue(10, 8, 4, 13, 0, 0), 0},
        {FeetToDecimal(5.06f), 5.5f},
        {FeetToDecimal(5.5f), 6},
        {CalculateProfit(1, 10, 4, 50), 20},
        {FindNumber({1, 2, 3}, 0), -1},
        {FindNumber({1, 2, 3}, 2), 1},
        {FindNumber({1, 2, 3}, 9), 2},
    };
    for (const auto& [actual, expected] : cases) EXPECT_NEAR(actual, expected, 0.001f);

    // The value lies exactly on a bound, so the last argument alone decides the answer. One call
    // uses ints and the other floats.
    EXPECT_TRUE(isBetween(5, 5, 1, true));
    EXPECT_FALSE(isBetween(5.f, 5.f, 1.f, false));
    EXPECT_TRUE(BelongsToLayerMask(30, ~0U));
    EXPECT_FALSE(BelongsToLayerMask(31, ~0U));
}

TEST(TextHelpers, Texts) {
    EXPECT_EQ(Between("a[bc]d", "[", "]"), "bc");
    // The first closing mark stands before the opening one, which gives an empty text even though
    // "[c]" follows.
    EXPECT_EQ(Between("a]b[c]", "[", "]"), "");
    // The two decimals are printed as they are and not turned into inches: 5.75 shows 75, not 9.
    EXPECT_EQ(GetFeetString(5.75f, false), "5'75\"");
    EXPECT_EQ(GetFeetString(6, false), "6'0\"");
    EXPECT_EQ(GetFeetString(5.75f, true), "5'");
    EXPECT_TRUE(IsNullOrWhiteSpace("  "));
    // A tab is not counted as white space here, only the blanks of the line before are.
    EXPECT_FALSE(IsNullOrWhiteSpace(" \t"));
}

TEST_F(HelpersTest, TilesAreFoundRowByRow) {
    using enum GridHelper::RectDirection;
    auto& map = NewObject("Map").Add<Tilemap>();
    const auto wall = std::make_shared<const Tile>(Tile{"Wall"});
    for (const Vec3i& cell : {Vec3i(0, 0, 1), Vec3i(0, 1, 0), Vec3i(5, 0, 0)}) map.SetTile(cell, wall);
    map.SetTile({}, std::make_shared<const Tile>(Tile{"wall"}));

    // The scan runs along x first, then y, then z, so (5, 0, 0) comes before (0, 1, 0) and (0, 0,
    // 1). The lower-case tile at the origin would come first of all if case were ignored.
    EXPECT_EQ(TilemapHelper::FindTileByName(map, "Wall").second, Vec3i(5, 0, 0));
    // Left and Right cancel out, which leaves one step up from the origin: (0, 1, 0).
    EXPECT_EQ(TilemapHelper::FindTilesByName(map, "Wall").at(1).second, GridHelper::GetAdjacent({}, {Up, Left, Right}));
    EXPECT_FALSE(TilemapHelper::FindTileByName(map, "Door").first);
}

TEST_F(HelpersTest, ChildrenAreMadeOnceAtTheOrigin) {
    SceneObject& parent = NewObject("Parent", {1, 2, 3});
    SceneObject& child = SceneObjectHelper::GetOrCreateChildObject(parent, "Child");
    // The new child is put at the world origin, not at its parent's (1, 2, 3).
    EXPECT_EQ(child.Position(), Vec3());
    // A sibling search includes the object it starts from, so the child finds itself. The parent
    // has no parent of its own to search under, hence the exception.
    EXPECT_EQ(&TransformHelper::GetOrCreateSiblingTransform(child, "Child"), &child);
    EXPECT_THROW(TransformHelper::GetOrCreateSiblingTransform(parent, "Any"), std::logic_error);

    // Unlike the GetOrCreate calls, this one makes a second "Child" although the name is taken.
    TransformHelper::CreateSiblingTransform(child, "Child");
    EXPECT_EQ(parent.Children().size(), 2U);
    TransformHelper::DestroyImmediateChildrenObjects(parent);
    EXPECT_TRUE(parent.Children().empty());
}

TEST_F(HelpersTest, RaysFindComponentsOnOrAboveWhatTheyHit) {
    SceneObject& parent = NewObject("Parent", {5, 0, 0});
    const Ref<Marker> marker = parent.Add<Marker>();
    SceneObject& shape = parent.AddChild("Shape");
    shape.Add<BoxCollider>();
    shape.Add<Collider2D>();
    const Ray ray{{}, Axis::Right};
    const Ray rayInFront{{0, 0, -9}, Axis::Right};

    Ref<Marker> found;
    RaycastHit hit;
    EXPECT_TRUE(RayHelper::RaycastForComponentInParent(ray, found, hit));
    EXPECT_EQ(found, marker);
    // The collider sits on the shape and the marker on its parent, so a search that does not climb
    // fails, and it must also clear the reference left from the successful call.
    EXPECT_FALSE(RayHelper::RaycastForComponent(ray, found, hit));
    EXPECT_FALSE(found);

    RaycastHit2D flatHit;
    EXPECT_TRUE(RayHelper::RaycastForComponentInParent2D(rayInFront, 9, MaskOf(0), found, flatHit));
    // The unit-wide shape is centred at x = 5, so its near side is at 4.5. The ray's start at z =
    // -9 makes no difference in 2D, whereas a reach of 4 falls short of that side.
    EXPECT_EQ(flatHit.point, Vec2(4.5f, 0));
    EXPECT_FALSE(RayHelper::RaycastForComponentInParent2D(ray, 4, MaskOf(0), found, flatHit));
    EXPECT_FALSE(RayHelper::RaycastForComponentInParent2D(ray, 9, MaskOf(1), found, flatHit));
}

TEST_F(HelpersTest, ThePointerIsFoundInTheWorld) {
    const auto& camera = NewObject("Camera", {0, 1, -20}).Add<Camera>();
    SceneObject& target = NewObject("Target", {2, 4, 0});
    const Ref<Marker> marker = target.Add<Marker>();
    target.Add<BoxCollider>();
    target.Add<Collider2D>();
    host.Press(camera.WorldToScreenPoint(target.Position()));
    Step();

    RaycastHit hit;
    RaycastHit2D flatHit;
    EXPECT_EQ(InputHelper::HitRaycast3D<Marker>(camera, 0, hit), marker);
    EXPECT_EQ(InputHelper::HitRaycast2D<Marker>(camera, 0, flatHit), marker);
    EXPECT_FALSE(InputHelper::HitRaycast3D(camera, 6, hit));
    EXPECT_THAT(CameraHelper::GetTouchPoint(camera), IsNear(Vec2(2, 4)));
}

TEST_F(HelpersTest, AMatchBringsABodyPartOntoItsTargetWithinItsWindow) {
    SceneObject& body = NewObject("Body");
    SceneObject& hand = body.AddChild("Hand", {0, 1, 1});
    auto& animator = body.Add<Animator>();
    const Vec3 rim{4, 3, 0};
    // The animator has no controller yet, so there is nothing to match against and the request is
    // refused.
    EXPECT_FALSE(MatchTarget(animator, rim, hand, 0, 1));

    const auto clip = std::make_shared<const AnimationClip>(AnimationClip{.name = "Dunk", .length = 2});
    animator.controller = std::make_shared<const AnimatorController>(
        AnimatorController{{AnimatorLayer{.states = {{.name = "Dunk", .clip = clip, .speed = 2}}}}});
    float length = 0;
    EXPECT_TRUE(GetCurrentClipLength(animator, length));
    // A clip of 2 seconds played at speed 2 lasts 1 second, so the window from 0.25 to 0.75 below
    // can be read directly as seconds.
    EXPECT_EQ(length, 1);

    EXPECT_TRUE(MatchTarget(animator, rim, FromEuler({0, 90, 0}), hand, 0.25f, 0.75f));
    // A second request is refused while the first is pending, and must not replace its target.
    EXPECT_FALSE(MatchTarget(animator, Vec3(), hand, 0, 1));
    Wait(0.2f);
    EXPECT_THAT(body.Position(), IsNear(Vec3()));
    Wait(0.6f);
    // At 0.8 seconds the window is over: the whole body has been moved and turned so that the
    // hand, not the body's root, meets the rim.
    EXPECT_THAT(hand.Position(), IsNear(rim));
    EXPECT_THAT(hand.Rotation() * Axis::Forward, IsNear(Axis::Right));
    EXPECT_FALSE(animator.IsMatchingTarget());
}

}  // namespace
