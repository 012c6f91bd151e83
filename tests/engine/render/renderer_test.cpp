/*
 * Draws small scenes into an offscreen picture and compares pixels, draw calls and triangles with
 * worked-out values. Draw collects the scene into a draw list, adds the screen items, renders, and
 * reads the pixels back into the fixture's picture. Seen and Pixel read that copy, so a change to
 * the scene shows after the next Draw. The test of empty corners needs no renderer and calls the
 * function directly.
 */
#include "engine/render/renderer.h"

#include <numbers>

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/host/offscreen_context.h"
#include "engine/render/atlas.h"
#include "support/engine_test.h"

namespace {

constexpr Color Red = Rgb(0xff0000), Green = Rgb(0x00ff00), Blue = Rgb(0x0000ff);

testing::Matcher<Vec3> Shows(Color color) {
    using testing::Field, testing::FloatNear;
    return testing::AllOf(Field(&Vec3::x, FloatNear(color.r, 0.03f)), Field(&Vec3::y, FloatNear(color.g, 0.03f)),
                          Field(&Vec3::z, FloatNear(color.b, 0.03f)));
}

/// A camera at the origin that looks along z into a black sky.
class RendererTest : public EngineTest {
protected:
    // Black keeps the arithmetic plain: what is not drawn reads as 0, and fog fades a colour
    // towards 0.
    RendererTest() { SetSky(std::make_shared<const Sky>(Sky{.zenith = Colors::Black, .horizon = Colors::Black})); }

    SceneObject& AddSquare(Vec3 position, Color color) {
        // The tests expect to read back the very colour given here, hence full glow and no gloss.
        // An alpha below 1 makes the square a pane.
        const auto material = MakeMaterial({.color = color, .gloss = 0, .glow = 1, .transparent = color.a < 1});
        return AddMesh(NewObject("Square", position), square, {material}).Object();
    }

    RenderStats Draw(std::vector<ScreenItem> screen = {}) { return DrawWith(renderer, std::move(screen)); }

    RenderStats DrawWith(Renderer& drawing, std::vector<ScreenItem> screen = {}) {
        DrawList list;
        application.Collect(list);
        list.screen = std::move(screen);
        const RenderStats stats = drawing.Draw(list);
        picture = drawing.ReadPixels();
        return stats;
    }

    /// From the bottom left.
    [[nodiscard]] Vec3 Pixel(int x, int y) const {
        // Bitmap rows count from the top, so y = 0 reads the last row.
        const Color color = picture.At(x, picture.height - 1 - y);
        return {color.r, color.g, color.b};
    }

    /// A red square on the body's bone, and a green one a unit to the right of it on the hand's.
    void AddTwoSquareSkin(SceneObject& body, SceneObject& hand) {
        auto& skin = body.Add<SkinnedMeshRenderer>();
        skin.mesh = std::make_shared<const Mesh>(
            MeshBuilder().Bone(0).Tint(Red).Quad({}, Vec2(1)).Bone(1).Tint(Green).Quad({{1, 0, 0}}, Vec2(1)).Build());
        skin.materials = {MakeMaterial({.gloss = 0, .glow = 1})};
        // The order here gives the bone numbers used in the mesh: body is 0, hand is 1.
        skin.Bind({body, hand});
    }

    [[nodiscard]] Vec3 Seen(Vec3 point) const {
        const Vec2i pixel(camera.WorldToScreenPoint(point));
        return Pixel(pixel.x, pixel.y);
    }

    // Declared before the renderer, so it is created first and destroyed last.
    OffscreenContext context;
    Renderer renderer;
    Camera& camera = NewObject("Camera").Add<Camera>();
    MeshPtr square = std::make_shared<const Mesh>(MeshBuilder().Quad({}, Vec2(1)).Build());
    Bitmap picture;
};

TEST_F(RendererTest, DrawsTheWorld) {
    AddSquare({2, 2, 10}, Red);
    AddSquare({-2, 2, 10}, Green).SetLocalScale({-1, 1, 1});
    AddSquare({0, 2, 10}, Red).SetAngles({0, 180, 0});
    AddSquare({0, 2, 5}, Red).SetLocalScale(0);

    // Panes are added nearest first but must be blended farthest first. Over the red wall, green
    // gives (0.5, 0.5, 0) and blue then (0.25, 0.25, 0.5); in the order added it would be (0.25,
    // 0.5, 0.25).
    AddSquare({0, 0, 9}, Blue.WithAlpha(0.5f));
    AddSquare({0, 0, 10}, Green.WithAlpha(0.5f));
    AddSquare({0, 0, 11}, Red);
    AddSquare({0, 0, 12}, Colors::White);

    // The fixture sets just the sky's colours, so a default sky has the same fog range.
    const Sky sky;
    const Vec3 halfInFog(0, -20, (sky.fogStart + sky.fogEnd) / 2);
    AddSquare(halfInFog, Colors::White);
    Draw();

    EXPECT_THAT(Pixel(picture.width * 7 / 8, picture.height * 2 / 3), Shows(Red)) << "x is to the right, y is up";
    EXPECT_THAT(Seen({-2, 2, 10}), Shows(Green)) << "mirrored";
    EXPECT_THAT(Seen({0, 2, 10}), Shows(Colors::Black)) << "turned away";
    EXPECT_THAT(Seen({0, 0, 10}), Shows({0.25f, 0.25f, 0.5f})) << "two panes before two walls";
    EXPECT_THAT(Seen(halfInFog), Shows({0.5f, 0.5f, 0.5f}));
}

TEST_F(RendererTest, CullsAndInstances) {
    const RenderStats empty = Draw();
    for (int i = 0; i < 50; ++i) {
        // The shades differ, yet all 50 must fit one call, at two triangles each. The unseen ones
        // are behind the camera, too far away and off to the side.
        AddSquare({0, 0, 10 + i}, Red.Shaded(static_cast<float>(i) / 50));
        for (const Vec3& unseen : {Vec3(0, 0, -5), Vec3(0, 0, 200), Vec3(30, 0, 10)}) AddSquare(unseen, Red);
    }
    const RenderStats full = Draw();
    EXPECT_EQ(full.drawCalls, empty.drawCalls + 1);
    EXPECT_EQ(full.triangles, empty.triangles + 100);

    // The image covers the whole picture, so the two triangles are its own.
    EXPECT_EQ(Draw({{ScreenImage{}, {0, 0, 2000, 2000}}}).triangles, 2) << "the world is hidden";
}

TEST_F(RendererTest, SkinsFollowTheirBonesThoughBoundWhileScaledToNothing) {
    SceneObject& body = NewObject("Body", {0, 0, 10});
    SceneObject& hand = body.AddChild("Hand", {1, 0, 0});
    // A world matrix of scale zero has no inverse, so the rest pose cannot be worked out from it.
    // The hand still has to be known as one unit to the right, or its square would later be drawn
    // beside it.
    body.SetLocalScale(0);
    AddTwoSquareSkin(body, hand);

    body.SetLocalScale({-1, 1, 1});
    // Mirrored by the body, the hand stands at x = -2. Green would be at (-1, 0) if it had stayed
    // with the body.
    hand.SetLocalPosition({2, 1, 0});
    Draw();

    EXPECT_THAT(Seen({0, 0, 10}), Shows(Red));
    EXPECT_THAT(Seen({-2, 1, 10}), Shows(Green));
    EXPECT_THAT(Seen({-1, 0, 10}), Shows(Colors::Black));
}

TEST_F(RendererTest, FogReachesEveryMeshThatReachesIntoItThoughItsMiddleIsNearer) {
    const Sky sky;
    const auto hazed = [&](Color color, float depth) {
        return color.Shaded(1 - (depth - sky.fogStart) / (sky.fogEnd - sky.fogStart));
    };
    // A floor from well before the fog to well into it.
    SceneObject& floor = AddSquare({0, -3, sky.fogStart - 3}, Colors::White);
    floor.SetAngles({90, 0, 0});
    // After the turn, the 60 lie along the depth: from 33 before the fog's start to 27 past it,
    // with the middle 3 before it.
    floor.SetLocalScale({10, 60, 1});

    // Modelled near, and posed with a hand in the fog.
    SceneObject& body = NewObject("Body", {3, 0, 15});
    SceneObject& hand = body.AddChild("Hand", {0, 0, 0});
    AddTwoSquareSkin(body, hand);
    const float handDepth = sky.fogStart + 20;
    // The hand comes to x = 3 - 14 = -11 and to a depth of 15 + handDepth - 15. Its square lies
    // one unit to the right of the bone, hence the look at x = -10 below.
    hand.SetLocalPosition({-14, 0, handDepth - 15});
    Draw();

    EXPECT_THAT(Seen({0, -3, 10}), Shows(Colors::White));
    EXPECT_THAT(Seen({0, -3, sky.fogStart + 20}), Shows(hazed(Colors::White, sky.fogStart + 20)));
    EXPECT_THAT(Seen({3, 0, 15}), Shows(Red));
    EXPECT_THAT(Seen({-10, 0, handDepth}), Shows(hazed(Green, handDepth)));
}

TEST_F(RendererTest, TexturesStandUprightAndANewOneNeverShowsAnOldOnesPixels) {
    const Ref<MeshRenderer> wall = AddSquare({0, 0, 10}, Colors::White).Get<MeshRenderer>();
    for (const Color topLeft : {Red, Green, Blue}) {
        // Lets go of the old texture first, so the new one may get the same address. A renderer
        // that knew textures by address alone would then show the old pixels.
        wall->OwnMaterial().mainTexture = nullptr;
        wall->OwnMaterial().mainTexture.reset(new Texture{[topLeft] {
            Bitmap bitmap = Bitmap::Filled({2, 2}, Colors::White);
            bitmap.Set(0, 0, topLeft);
            return bitmap;
        }});
        Draw();
        // The middle of the upper left texel of four. It would be white if the texture stood
        // upside down.
        EXPECT_THAT(Seen({-0.25f, 0.25f, 10}), Shows(topLeft));
    }
}

TEST_F(RendererTest, WorldTextShowsThroughPanesButNotThroughWalls) {
    auto& label = NewObject("Label", {0, 0, 10}).Add<WorldText>();
    label.text = "I";
    label.color = Green;
    label.style = {.size = 4};
    AddSquare({0, 0.7f, 9}, Red);
    // A pane blended after the text would mix blue into it. Pure green is expected, so the text
    // goes over panes, while solid walls still cover it.
    AddSquare({0, -0.7f, 9}, Blue.WithAlpha(0.5f));
    Draw();

    EXPECT_THAT(Seen({0, 0.7f, 9}), Shows(Red));
    EXPECT_THAT(Seen({0, -0.7f, 9}), Shows(Green));
}

TEST_F(RendererTest, DrawsAWholeScreenInOneCall) {
    // Green, with a red left border and a blue top one.
    const auto svg = [] {
        // Later shapes cover earlier ones, so the corner that both borders share is red. One unit
        // of the view box is 10 pixels, as wide as the border passed to the sprite.
        return R"(<svg width="30" height="30" viewBox="0 0 3 3"><rect width="3" height="3" fill="#0f0"/>
                  <rect width="3" height="1" fill="#00f"/><rect width="1" height="3" fill="#f00"/></svg>)";
    };
    const auto framed = std::make_shared<const Sprite>(SvgSprite(Vec2(30), svg, Vec4(10)));
    const TextStyle outlined{.size = 200, .outline = 0.1f, .outlineColor = Blue};
    const int skyCalls = Draw().drawCalls;

    // The first image keeps its 10-pixel borders although stretched to 300 by 100. The second
    // shows its left half alone, up to x = 150. The third is cut to x from 100 to 200 and y from
    // 200 to 250, and mixes to (0.5, 0, 0) over black.
    const RenderStats stats = Draw({
        {ScreenImage{framed}, {0, 0, 300, 100}},
        {ScreenImage{framed, 1, {0, 0, 0.5f, 1}}, {0, 100, 300, 100}},
        {ScreenImage{}, {0, 200, 300, 100}, {}, Red.WithAlpha(0.5f), Rect{100, 200, 100, 50}},
        {ScreenText{"<color=#00ff00>I</color>", outlined}, {0, 400, 300, 300}},
    });

    EXPECT_EQ(stats.drawCalls, skyCalls + 1);
    const std::pair<Vec2i, Color> expected[] = {
        {{8, 50}, Red},
        {{12, 50}, Green},
        {{150, 88}, Green},
        {{150, 92}, Blue},
        {{148, 150}, Green},
        {{152, 150}, Colors::Black},
        {{150, 225}, {0.5f, 0, 0}},
        {{98, 225}, Colors::Black},
        {{150, 252}, Colors::Black},
        {{150, 550}, Green},
        {{178, 550}, Blue},
        {{195, 550}, Colors::Black},
    };
    for (const auto& [at, color] : expected) EXPECT_THAT(Pixel(at.x, at.y), Shows(color)) << at.x << ", " << at.y;
}

TEST_F(RendererTest, SmoothsTheWorldsEdgesEitherWayButNotItsSignsNorTheScreensItems) {
    // White to the left of a line through the middle of the picture that leans 20 degrees from upright.
    constexpr float Lean = 20 * std::numbers::pi_v<float> / 180, Half = 10;
    // Going back half a side along the turned x axis puts the middle of the right edge at x = 0, y
    // = 0, so that edge runs through the middle of the picture.
    SceneObject& white = AddSquare({-Half * std::cos(Lean), -Half * std::sin(Lean), 4}, Colors::White);
    white.SetAngles({0, 0, 20});
    white.SetLocalScale(Vec3(2 * Half));
    const Vec3 signAt(3, -1, 10);
    auto& sign = NewObject("Sign", signAt).Add<WorldText>();
    sign.text = "WAVY";
    sign.style = {.size = 1};
    const std::vector<ScreenItem> screen{{ScreenText{"WAVY", {.size = 60}}, {0, 0, 300, 80}}};
    std::vector<Vec3> firstSign, firstScreen;

    for (const EdgeSmoothing edges : {EdgeSmoothing::Multisample, EdgeSmoothing::Filter}) {
        SCOPED_TRACE(edges == EdgeSmoothing::Filter ? "filter" : "multisample");
        Renderer smoothing(edges);
        DrawWith(smoothing, screen);
        const Vec2i middle(picture.width / 2, picture.height / 2);
        EXPECT_EQ(Pixel(middle.x - 40, middle.y), Vec3(1)) << "flat areas stay as they are";
        EXPECT_EQ(Pixel(middle.x + 40, middle.y), Vec3(0));
        // The outermost pixels are smoothed too, and the left column lies in the white.
        for (int y = 0; y < picture.height; ++y) EXPECT_EQ(Pixel(0, y), Vec3(1)) << y;

        // How much white each row holds near the line. Stairs of whole pixels stray from a straight line by a
        // quarter of a pixel on average; smooth edges follow it.
        std::vector<float> white;
        // Over 50 rows the line shifts by 50 * tan 20° = 18 pixels, so it stays within the 30 on
        // either side, and each row's sum gives its position to a fraction of a pixel.
        for (int y = middle.y - 50; y <= middle.y + 50; ++y) {
            float sum = 0;
            for (int x = middle.x - 30; x <= middle.x + 30; ++x) sum += Pixel(x, y).g;
            white.push_back(sum);
        }
        // Fits a line by least squares. The offsets from the middle row add up to zero, so mean
        // and slope can be worked out apart; straying is the average distance from that line.
        const float rows = static_cast<float>(white.size()), centre = (rows - 1) / 2;
        float mean = 0, slope = 0, spread = 0;
        for (std::size_t row = 0; row < white.size(); ++row) {
            const float offset = static_cast<float>(row) - centre;
            mean += white[row] / rows;
            slope += white[row] * offset;
            spread += offset * offset;
        }
        slope /= spread;
        float straying = 0;
        for (std::size_t row = 0; row < white.size(); ++row) {
            straying += std::abs(white[row] - mean - slope * (static_cast<float>(row) - centre)) / rows;
        }
        // One row up, the edge moves tan 20° = 0.36 pixels to the left.
        EXPECT_NEAR(slope, -std::tan(Lean), 0.05f);
        EXPECT_LT(straying, 0.15f);

        // Both bring their own smooth edges, and come out the same either way.
        const auto pixelsIn = [this](Vec2i from, Vec2i size) {
            std::vector<Vec3> pixels;
            for (int y = from.y; y < from.y + size.y; ++y) {
                for (int x = from.x; x < from.x + size.x; ++x) pixels.push_back(Pixel(x, y));
            }
            return pixels;
        };
        const std::vector<Vec3> signPixels = pixelsIn(Vec2i(camera.WorldToScreenPoint(signAt)) - 50, Vec2i(100));
        const std::vector<Vec3> screenPixels = pixelsIn({0, 0}, {300, 80});
        EXPECT_GT(std::ranges::count(signPixels, Vec3(1)), 20) << "the sign is seen";
        // The first pass stores its pixels and so compares them with themselves; the second must
        // match them exactly.
        if (firstSign.empty()) firstSign = signPixels, firstScreen = screenPixels;
        EXPECT_EQ(signPixels, firstSign);
        EXPECT_EQ(screenPixels, firstScreen);
    }
}

Bitmap Disc(Vec2i size, Color color) {
    Bitmap disc = Bitmap::Filled(size, Colors::Clear);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Pixel centres are mapped to -1 to 1, so a radius of 0.95 leaves a clear rim, 1.6
            // pixels wide at a size of 64.
            if (glm::length((Vec2(x, y) + 0.5f) / Vec2(size) * 2.f - 1.f) < 0.95f) disc.Set(x, y, color);
        }
    }
    return disc;
}

TEST(EmptyCornersTest, CutOnlyWhatNoFilteringReaches) {
    Bitmap topLeftDot = Bitmap::Filled({10, 20}, Colors::Clear);
    // This texel starts at 1/10 across and 0 down. Filtering reaches half a texel further, to 0.05
    // and -0.025, and a diagonal cut through that point takes 0.05 - 0.025 = 0.025 of each side.
    topLeftDot.Set(1, 0, Colors::White);
    struct Case {
        const char* bitmap;
        Bitmap premultiplied;
        // The shares of the sides that a diagonal cut may take. At 0.5, neighbouring cuts meet in
        // the middle of a side.
        std::array<float, 4> bottomLeftTopLeftTopRightBottomRight;
    };
    const std::vector<Case> cases{
        {"opaque", Bitmap::Filled({8, 8}, Red), {0, 0, 0, 0}},
        {"empty", Bitmap::Filled({8, 8}, Colors::Clear), {0.5f, 0.5f, 0.5f, 0.5f}},
        {"one texel by the top left corner", topLeftDot, {0.5f, 0.025f, 0.5f, 0.5f}},
    };
    for (const Case& test : cases) {
        const std::array<float, 4> empty = EmptyCorners(test.premultiplied);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(empty[i], test.bottomLeftTopLeftTopRightBottomRight[i], 1e-6f)
                << test.bitmap << ", corner " << i;
        }
    }
    const std::array<float, 4> disc = EmptyCorners(Disc({64, 64}, Red));
    for (const float share : disc) EXPECT_NEAR(share, disc[0], 1e-6f);
    EXPECT_GT(disc[0], 0.25f);
    // That line would take 1 - 1.414 * 0.95 / 2 = 0.33 of each side.
    EXPECT_LT(disc[0], 1 - std::numbers::sqrt2_v<float> * 0.95f / 2) << "short of the line that touches the disc";
}

TEST_F(RendererTest, LeavesOutTheEmptyCornersOfWorldPicturesButNothingThatShows) {
    AddSquare({0, 0, 11}, Blue).SetLocalScale(Vec3(8));
    const auto sprite = [](Color color, bool round) {
        return std::make_shared<const Sprite>(Sprite{
            Vec2(64), [=](Vec2i pixels) { return round ? Disc(pixels, color) : Bitmap::Filled(pixels, color); }});
    };
    const auto drawWith = [&](const SpritePtr& shown) {
        DrawList list;
        application.Collect(list);
        // The axes are half sides, so the quad spans -1 to 1, and a point at (-0.9, 0.9) lies in a
        // corner outside the disc.
        list.quads.push_back({shown, {0, 0, 10}, {1, 0, 0}, {0, 1, 0}, Colors::White});
        const RenderStats stats = renderer.Draw(list);
        picture = renderer.ReadPixels();
        return stats;
    };
    const int square = drawWith(sprite(Green, false)).triangles;
    // A square takes 2 triangles, an octagon 6.
    EXPECT_EQ(drawWith(sprite(Red, true)).triangles, square + 4) << "an octagon";
    EXPECT_THAT(Seen({0, 0, 10}), Shows(Red));
    // Just inside the disc along a diagonal, and just outside it in a corner.
    EXPECT_THAT(Seen({0.64f, 0.64f, 10}), Shows(Red));
    EXPECT_THAT(Seen({-0.9f, 0.9f, 10}), Shows(Blue));
}

TEST_F(RendererTest, KeepsDrawingWhenMoreSpritesComeAndGoThanTheAtlasHolds) {
    // Each sprite is dropped after its draw, so its room can go to another. Neighbours differ in
    // colour, so pixels left over from the sprite before would be noticed.
    for (int i = 0; i < 24; ++i) {
        const Color color = i % 2 ? Red : Green;
        const auto paint = [color](Vec2i pixels) { return Bitmap::Filled(pixels, color); };
        Draw({{ScreenImage{std::make_shared<const Sprite>(Sprite{Vec2(400), paint})}, {0, 0, 400, 400}}});
        ASSERT_THAT(Pixel(200, 200), Shows(color)) << i;
    }
}

}  // namespace
