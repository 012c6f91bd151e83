/*
 * Builds a rigged athlete as a tree of scene objects and returns references to the parts that get
 * dressed or moved later. The joints come first, since the skins bind to them and the head parts,
 * sneakers, grip and number hang from them. Body and kit are skinned meshes that bend with the
 * joints, while head parts and sneakers are rigid children. Joint names are shared with the clips,
 * and bone numbers with the weights in the meshes.
 */
#include "content/models/athlete.h"

#include <string>
#include <vector>

#include "content/models/athlete_meshes.h"
#include "content/models/athlete_skeleton.h"
#include "content/models/looks.h"
#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/scene_object.h"

namespace {

using namespace Skeleton;
using Bones = std::vector<Ref<SceneObject>>;

// Skeleton heights are measured from the model's origin, so a joint's offset is its own height
// minus its parent's. The list is indexed by bone number; shoulders and feet are left out of it,
// so no skin weight can refer to them.
Bones AddBones(SceneObject& model) {
    Bones bones(BoneCount);
    const auto add = [&bones](int bone, SceneObject& parent, std::string name, float x, float y) -> SceneObject& {
        return *(bones[bone] = parent.AddChild(std::move(name), {x, y, 0}));
    };
    SceneObject& hips = add(Hips, model, "Hips", 0, HipsY);
    SceneObject& chest = add(Chest, hips, "Chest", 0, ChestY - HipsY);
    add(Head, chest, "Head", 0, NeckY - ChestY);
    for (const Side side : Sides) {
        // The shoulder swings the arm and the arm only twists, so that no pose locks two of their axes together.
        SceneObject& shoulder =
            chest.AddChild(Named("Shoulder", side), {Sign(side) * ShoulderX, ShoulderY - ChestY, 0});
        SceneObject& arm = add(Paired(Arm, side), shoulder, Named("Arm", side), 0, 0);
        SceneObject& forearm = add(Paired(Forearm, side), arm, Named("Forearm", side), 0, ElbowY - ShoulderY);
        add(Paired(Hand, side), forearm, Named("Hand", side), 0, WristY - ElbowY);
        SceneObject& thigh = add(Paired(Thigh, side), hips, Named("Thigh", side), Sign(side) * LegX, 0);
        add(Paired(Shin, side), thigh, Named("Shin", side), 0, KneeY - HipsY);
    }
    return bones;
}

MeshRenderer& AddSkin(SceneObject& model, std::string name, MeshPtr mesh, Materials materials, const Bones& bones) {
    auto& skin = model.AddChild(std::move(name)).Add<SkinnedMeshRenderer>();
    skin.mesh = std::move(mesh);
    skin.materials = std::move(materials);
    // The list goes in whole and in order, because the mesh's weights are positions in it.
    skin.Bind(bones);
    return skin;
}

// Head meshes are made around the middle of the skull, but the joint sits at the neck, hence the
// offset. A part that isn't shown is still created, only inactive, so there is a renderer to
// return for every look.
MeshRenderer& AddHeadPart(SceneObject& head, std::string name, MeshPtr mesh, Color color, bool isShown) {
    SceneObject& part = head.AddChild(std::move(name), {0, HeadY - NeckY, 0});
    part.SetActive(isShown);
    return AddMesh(part, std::move(mesh), {Matte(color)});
}

// The foot is no bone: the shoe hangs rigidly from the shin at ankle height. The materials fill
// the mesh's slots 0 and 1.
MeshRenderer& AddSneaker(const Bones& bones, Side side, Color color) {
    SceneObject& foot = bones[Paired(Shin, side)]->AddChild(Named("Foot", side), {0, AnkleY - KneeY, 0});
    return AddMesh(foot, SneakerMesh(), {Glossy(color), Matte()});
}

// The athlete faces +z, so the negative z puts the number on the back.
WorldText& AddNumber(SceneObject& chest, int number) {
    WorldText& text =
        AddLabel(chest.AddChild("NumberHolder"), "Number", {0, 0.31f, -0.275f}, 0.5f, std::to_string(number));
    text.box = {0.52f, 0};
    text.style.outline = 0.07f;
    return text;
}

}  // namespace

MaterialPtr SkinMaterial(Color skin) {
    return MakeMaterial({.color = skin, .gloss = 0.22f, .glow = 0.12f});
}

// The order must match `KitSlot` in the mesh code: jersey 0, shorts 1, trim 2.
Materials KitMaterials(const AthleteKit& kit) {
    return {Matte(kit.jersey), Matte(kit.shorts), Matte(kit.trim)};
}

Athlete AddAthlete(SceneObject& parent, const AthleteLook& look) {
    SceneObject& model = parent.AddChild("Athlete");
    model.Add<BlobShadow>().radius = {0.72f, 0.62f};
    const Bones bones = AddBones(model);
    SceneObject& chest = *bones[Chest];
    SceneObject& head = *bones[Head];
    AddHeadPart(head, "Face", FaceMesh(), Colors::White, true);

    const MaterialPtr skin = SkinMaterial(look.skin);
    // Slot 1 of the body is the right arm below the shoulder cap and slot 2 the left one, so a
    // sleeve recolours the right arm alone.
    return {.animator = model.Add<Animator>(),
            .chest = chest,
            .grip = chest.AddChild("Grip", {-0.6f, 0, 0.5f}),
            .body = AddSkin(model, "Body", AthleteBodyMesh(), {skin, look.hasSleeve ? Matte(look.accent) : skin, skin},
                            bones),
            .clothes = AddSkin(model, "Kit", AthleteKitMesh(), KitMaterials(look.kit), bones),
            .shoes = {AddSneaker(bones, Left, look.accent), AddSneaker(bones, Right, look.accent)},
            .hair = AddHeadPart(head, "Hair", HairMesh(look.hairStyle), look.hair, look.hairStyle != HairStyle::None),
            .beard = AddHeadPart(head, "Beard", BeardMesh(), look.hair, look.hasBeard),
            .bandana = AddHeadPart(head, "Bandana", BandanaMesh(), look.accent, look.hasBandana),
            .number = AddNumber(chest, look.number)};
}
