/*
 * Builds the skinned body and kit and the rigid sneaker out of lofted rings and simple solids.
 * Body and kit are modelled in the rest pose, with heights measured from the model's origin, and
 * their vertices are weighted to the skeleton's bones. The mesh builder keeps its current slot and
 * its current bone or skin weights until they are set again, so the order of calls decides what
 * colours and moves each piece. Meshes carry slots rather than the kit's or skin's colours, so one
 * cached mesh serves athletes of different looks.
 */
#include "content/models/athlete_meshes.h"

#include "content/models/athlete_head.h"
#include "content/models/athlete_skeleton.h"
#include "content/models/surface.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/scene/resources.h"

namespace {

using namespace Skeleton;

constexpr int LimbSegments = 10;

/// Hands the skin over from one bone to the one below it, within `reach` of the joint between them.
std::function<SkinWeight(Vec3)> Across(int upper, int lower, float jointY, float reach) {
    // The weight goes by height alone, which works because the limbs hang straight down in the
    // rest pose. It is 0 at `reach` above the joint, a half at the joint and 1 at `reach` below
    // it, so the skin bends smoothly instead of creasing.
    return [=](Vec3 position) {
        return SkinWeight{static_cast<std::uint8_t>(upper), static_cast<std::uint8_t>(lower),
                          InverseLerp(jointY + reach, jointY - reach, position.y)};
    };
}

Section Round(float y, float radius, float forward = 0) {
    return {y, Vec2(radius), forward};
}

void AddHand(MeshBuilder& body, Side side) {
    // Sets the hand's bone but no slot: the skin slot must already be chosen, as `AddArm` does
    // just before.
    const Vec3 wrist(Sign(side) * ShoulderX, WristY, 0);
    body.Bone(Paired(Hand, side))
        .Sphere({.position = wrist + Vec3(0, -0.08f, 0), .scale = {1, 1.1f, 0.62f}}, 0.115f, 8);
    for (const float finger : {-1.5f, -0.5f, 0.5f, 1.5f}) {
        // The two middle fingers reach 0.2675 below the wrist and the outer two 0.2425.
        const float length = 0.28f - 0.025f * std::abs(finger);
        body.Capsule(wrist + Vec3(finger * 0.047f, -0.13f, 0), wrist + Vec3(finger * 0.064f, -length, -0.04f), 0.036f,
                     0.031f, 5);
    }
    // Points at the body's midline, so the thumbs of both hands mirror each other.
    const Vec3 inwards(-Sign(side), 0, 0);
    body.Capsule(wrist + inwards * 0.06f + Vec3(0, -0.05f, 0), wrist + inwards * 0.16f + Vec3(0, -0.14f, -0.05f),
                 0.042f, 0.033f, 5);
}

void AddArm(MeshBuilder& body, Side side) {
    const Placement at{.position = {Sign(side) * ShoulderX, 0, 0}};
    const auto elbow = Across(Paired(Arm, side), Paired(Forearm, side), ElbowY, 0.08f);
    // Each arm has a slot of its own, so that a sleeve can colour the right one. The order of the
    // body's materials in `AddAthlete` depends on these numbers.
    body.Slot(side == Right ? 1 : 2).Skin(elbow);
    body.Append(at, LoftMesh({Round(0.97f, 0.066f), Round(1.08f, 0.074f), Round(1.25f, 0.104f), Round(1.34f, 0.106f),
                              Round(1.41f, 0.1f), Round(1.48f, 0.106f), Round(1.6f, 0.125f), Round(1.72f, 0.128f)},
                             LimbSegments));
    // Starts with the ring that ended the arm, 0.128 wide at 1.72, so that skin and sleeve meet
    // without a step. The last ring has no radius and closes the shoulder.
    body.Slot(0).Append(at, LoftMesh({Round(1.72f, 0.128f), Round(1.8f, 0.15f), Round(1.89f, 0.153f),
                                      Round(1.97f, 0.112f), Round(2.01f, 0)},
                                     LimbSegments));
    AddHand(body, side);
    // What shows of the chest through the jersey's armhole.
    body.Bone(Chest).Sphere({.position = {Sign(side) * 0.31f, 1.8f, 0}, .scale = {0.66f, 1.08f, 0.92f}}, 0.2f,
                            LimbSegments);
}

void AddLeg(MeshBuilder& body, Side side) {
    // The open ends are covered by the kit: the sock reaches up to 0.41, the shorts down to about
    // 0.72.
    body.Slot(0).Skin(Across(Paired(Thigh, side), Paired(Shin, side), KneeY, 0.08f));
    body.Append({.position = {Sign(side) * LegX, 0, 0}},
                LoftMesh({Round(0.3f, 0.08f), Round(0.46f, 0.118f, -0.02f), Round(0.55f, 0.116f, -0.012f),
                          Round(0.63f, 0.11f, 0.005f), Round(0.71f, 0.125f), Round(0.9f, 0.145f)},
                         LimbSegments));
}

Mesh BuildBody() {
    MeshBuilder body;
    // Here the head is the upper bone, so the neck follows the head at its top and the chest at
    // its base.
    body.Skin(Across(Head, Chest, NeckY + 0.04f, 0.08f));
    body.Append({},
                LoftMesh({{1.97f, {0.22f, 0.17f}}, {2.05f, {0.145f, 0.13f}}, Round(2.12f, 0.12f), Round(2.22f, 0.125f)},
                         LimbSegments));
    // The head is made around its own middle and must be raised to its height; it follows one
    // bone, so the skull stays rigid.
    body.Bone(Head).Append({.position = {0, HeadY, 0}}, BareHeadMesh());
    for (const Side side : Sides) {
        AddArm(body, side);
        AddLeg(body, side);
    }
    return body.Build();
}

// The numbers index the list that `KitMaterials` returns, so both must keep one order.
enum KitSlot { JerseySlot, ShortsSlot, TrimSlot };

void AddJersey(MeshBuilder& kit) {
    // A reach twice that of the elbows and knees spreads the bend over the whole waist.
    kit.Skin(Across(Chest, Hips, ChestY, 0.16f)).Slot(JerseySlot);
    kit.Append({}, LoftMesh({{1.2f, {0.3f, 0.215f}},
                             {1.27f, {0.315f, 0.23f}},
                             {1.4f, {0.315f, 0.225f}},
                             {1.55f, {0.35f, 0.24f}},
                             {1.7f, {0.375f, 0.255f}},
                             {1.84f, {0.37f, 0.245f}},
                             {1.95f, {0.335f, 0.205f}},
                             {2.015f, {0.26f, 0.165f}},
                             {2.04f, {0.16f, 0.13f}}},
                            18));
    // From here on the trim slot holds, for the armholes and the hem too, while the weights stay
    // those of the jersey, so the edges bend along with the cloth.
    kit.Slot(TrimSlot).Torus({.position = {0, 2.025f, 0.012f}, .angles = {12, 0, 0}, .scale = {1.08f, 1, 0.95f}},
                             0.168f, 0.03f, 14, 5);
    for (const Side side : Sides) {
        kit.Torus({.position = {Sign(side) * 0.325f, 1.79f, 0},
                   .angles = {0, 0, 90 + Sign(side) * 9},
                   .scale = {1.16f, 1, 0.96f}},
                  0.195f, 0.03f, 14, 5);
    }
    // The hem starts at 1.14, just below the top of the shorts at 1.15, and is slightly wider
    // there, so it hides the join.
    kit.Append({}, LoftMesh({{1.14f, {0.335f, 0.24f}}, {1.22f, {0.325f, 0.235f}}, {1.235f, {0.29f, 0.2f}}}, 18));
}

void AddShorts(MeshBuilder& kit) {
    // The seat is closed at the bottom by a ring without radius and moves with the hips alone, so
    // it fills the space between the legs of the shorts.
    kit.Bone(Hips)
        .Slot(ShortsSlot)
        .Append(
            {},
            LoftMesh(
                {Round(0.88f, 0), {0.92f, {0.2f, 0.11f}}, {1.04f, {0.32f, 0.2f}, -0.012f}, {1.15f, {0.33f, 0.235f}}},
                14));
    for (const Side side : Sides) {
        const Placement at{.position = {Sign(side) * (LegX + 0.01f), 0, 0}};
        // Set anew for each leg, because the sock at the end of the loop leaves its own bone and
        // the trim slot behind.
        kit.Skin(Across(Hips, Paired(Thigh, side), HipsY - 0.06f, 0.1f)).Slot(ShortsSlot);
        kit.Append(at, LoftMesh({{0.78f, {0.187f, 0.2f}},
                                 {0.95f, {0.183f, 0.205f}},
                                 {1.06f, {0.168f, 0.195f}},
                                 {1.15f, {0.135f, 0.17f}}},
                                12));
        // The first ring lies inside the leg, so the loft runs outwards before it rises and gives
        // the hem an underside. The trim slot stays on for the stripe and the sock.
        kit.Slot(TrimSlot).Append(
            at, LoftMesh({Round(0.74f, 0.11f), {0.715f, {0.192f, 0.205f}}, {0.785f, {0.192f, 0.205f}}}, 12));
        kit.Rod({Sign(side) * 0.36f, 0.78f, 0}, {Sign(side) * 0.335f, 1.1f, 0}, 0.028f, 5);
        // The sock.
        kit.Bone(Paired(Shin, side))
            .Append({.position = {Sign(side) * LegX, 0, 0}},
                    LoftMesh({Round(0.18f, 0.085f), Round(0.3f, 0.09f), Round(0.41f, 0.116f, -0.013f)}, LimbSegments));
    }
}

}  // namespace

MeshPtr AthleteBodyMesh() {
    return Resources::Cached("Meshes/Athlete/Body", BuildBody);
}

MeshPtr AthleteKitMesh() {
    return Resources::Cached("Meshes/Athlete/Kit", [] {
        MeshBuilder kit;
        AddJersey(kit);
        AddShorts(kit);
        return kit.Build();
    });
}

MeshPtr SneakerMesh() {
    return Resources::Cached("Meshes/Athlete/Sneaker", [] {
        MeshBuilder shoe;
        // Modelled around the ankle, where `AddSneaker` hangs it, so the sole lies about 0.2 below
        // the origin and the toes point to +z. Slot 0 takes the shoe's colour and slot 1 the plain
        // material.
        shoe.Append({}, LoftMesh({{-0.14f, {0.135f, 0.26f}, 0.09f},
                                  {-0.06f, {0.132f, 0.25f}, 0.085f},
                                  {-0.01f, {0.122f, 0.185f}, 0.035f},
                                  {0.04f, {0.11f, 0.125f}},
                                  {0.1f, {0.112f, 0.12f}, -0.005f}},
                                 12));
        shoe.Slot(1).Append({}, LoftMesh({{-0.2f, {0.135f, 0.265f}, 0.09f},
                                          {-0.165f, {0.15f, 0.28f}, 0.09f},
                                          {-0.12f, {0.135f, 0.26f}, 0.09f}},
                                         12));
        shoe.Cylinder({.position = {0, -0.195f, 0.09f}, .scale = {0.137f, 1, 0.267f}}, 1, 0.01f);
        // The tread, which the camera sees at every stride.
        shoe.Slot(0).Cylinder({.position = {0, -0.2f, -0.055f}}, 0.075f, 0.016f, 8);
        // The bars narrow towards the toe with the sole: 0.202, 0.171 and 0.139 wide.
        for (const float z : {0.09f, 0.165f, 0.24f})
            shoe.Box({.position = {0, -0.2f, z}}, {0.24f - 0.42f * z, 0.016f, 0.042f});
        // Back to the plain slot, for the ring round the ankle and the two boxes after it.
        shoe.Slot(1).Torus({.position = {0, 0.1f, -0.005f}}, 0.1f, 0.024f, 10, 4);
        shoe.Box({.position = {0, -0.01f, -0.135f}, .angles = {8, 0, 0}}, {0.06f, 0.22f, 0.04f});
        shoe.Box({.position = {0, 0.005f, 0.175f}, .angles = {30, 0, 0}}, {0.11f, 0.03f, 0.17f});
        return shoe.Build();
    });
}
