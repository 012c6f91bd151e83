/*
 * Builds the end of a level: the finish line, then rows of hoops with money behind them, a marker
 * for the best score, and a podium before a wall. Positions within the end zone are relative to
 * the finish line, and the rows and podium follow from the level end table. The zone's length is
 * worked out from the same table, so it agrees with what gets built. Each row's parts are linked
 * through fields of its components, with a hoop's money stack made before the text that depends on
 * it.
 */
#include "content/track/finish_models.h"

#include <cmath>

#include "content/levels/level_plan.h"
#include "content/track/hoop_models.h"
#include "content/track/track_kit.h"
#include "content/track/track_tables.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_effect.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/collider.h"
#include "foundation/utils/names.h"
#include "gameplay/finish/high_score.h"
#include "gameplay/finish/level_end_entity.h"
#include "gameplay/finish/level_end_object_claimer.h"
#include "gameplay/finish/level_end_point_entity.h"
#include "gameplay/track/collectables/collectable_money_stack.h"
#include "gameplay/track/hoops/hoop_level_end.h"

namespace {

using TrackMeasures::HalfWidth;

constexpr Color Gold = Rgb(0xffd23c);
constexpr Color Banknote = Rgb(0x35c759);
constexpr float LaneWidth = 2 * HalfWidth / 3;
/// From where one more row would stand to the podium, and from there to the wall.
constexpr float PodiumLead = 3;
constexpr float WallLead = 4;
/// About four rows ahead: the rest would crowd together into a lattice of boards.
constexpr float RowDrawDistance = 58;

/// Plays an effect when the squad runs through the trigger on its object.
class Fanfare final : public Component {
public:
    Ref<ParticleEffect> effect;

    void OnTriggerEnter(Collider& other) override {
        // There is no guard against repeats, so the effect plays again at each entry of the
        // player.
        if (other.Object().tag == TagNames::PLAYER) effect->Play();
    }
};

std::vector<Vec2> StarOutline(float radius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i) * Pi / 5;
        // Ten points 36 degrees apart, starting at the top and running anticlockwise, with the odd
        // ones pulled in to 0.48 of the radius. For radius 1 the first two are (0, 1) and about
        // (-0.28, 0.39).
        outline.push_back(Vec2(-std::sin(angle), std::cos(angle)) * (i % 2 ? radius * 0.48f : radius));
    }
    return outline;
}

Color Checker(int column, int row) {
    return (column + row) % 2 ? Ink : Colors::White;
}

MeshPtr FinishMesh() {
    return TrackMesh("finish line", [](MeshBuilder& mesh) {
        constexpr float Square = 0.8f, FlagSquare = 0.4f;
        for (int row = 0; row < 3; ++row) {
            const auto along = static_cast<float>(row);
            for (int column = 0; column < 10; ++column) {
                const float across = static_cast<float>(column) + 0.5f;
                // The tint holds for the floor square and for the flag squares made from the same
                // column and row.
                mesh.Tint(Checker(column, row));
                mesh.Plane({.position = {across * Square - HalfWidth, DecalHeight, along * Square}}, Vec2(Square));
                // The first four columns also make the flags, 1.6 wide, which hang inwards from
                // both posts. The other six are floor alone.
                if (column >= 4) continue;
                for (const float side : {-1.f, 1.f}) {
                    // Depends on the column only, so a whole strip of the flag shifts together:
                    // the two nearest the post rise and the two farthest sink.
                    const float wave = 0.08f * std::sin(across * 1.6f);
                    const Vec3 place{side * (HalfWidth - across * FlagSquare), 4.5f - along * FlagSquare + wave,
                                     Square};
                    mesh.Box({.position = place}, {FlagSquare, FlagSquare, 0.05f});
                }
            }
        }
        for (const float x : {-HalfWidth, HalfWidth}) {
            mesh.Tint(Rgb(0xf5384f)).RoundedBox({.position = {x, 0.5f, Square}}, {0.6f, 1, 0.6f}, 0.14f, 1);
            mesh.Tint(Colors::White).Cylinder({.position = {x, 2.6f, Square}}, 0.1f, 4.6f, 8);
            mesh.Tint(Gold).Sphere({.position = {x, 5, Square}}, 0.24f, 10);
        }
    });
}

MeshPtr MoneyMesh() {
    return TrackMesh("money", [](MeshBuilder& mesh) {
        const Placement bundles[] = {
            {{0, 0.2f, -0.4f}, {0, 4, 0}}, {{0, 0.2f, 0.4f}, {0, -5, 0}}, {{0, 0.58f, 0}, {0, 22, 0}}};
        for (const Placement& at : bundles) {
            // The three boxes share a centre, and each is 0.02 taller than the one before. Each
            // thus shows 0.01 above the last; at equal heights their tops would coincide and
            // flicker.
            mesh.Tint(Banknote.Shaded(0.8f)).Box(at, {1.5f, 0.34f, 0.74f});
            mesh.Tint(Mix(Banknote, Colors::White, 0.3f)).Box(at, {1.3f, 0.36f, 0.56f});
            mesh.Tint(Rgb(0xfff3c4)).Box(at, {0.32f, 0.38f, 0.78f});
        }
    });
}

SceneObject& AddMoneyStack(SceneObject& row, float x) {
    // Until the run starts it waits, small, inside its hoop's pad.
    SceneObject& object = row.AddChild("MoneyStack", {x, 0, 0});
    object.SetLocalScale(0.1f);
    AddTrigger(object, TagNames::MONEY, {LaneWidth, 3, 1});
    SceneObject& notes = AddPart(object, "Notes", {0, 0.25f, 0}, MoneyMesh(), {Plastic()});
    notes.Add<Spinner>().degreesPerSecond = 90;
    AddShadow(notes, Vec2(1.05f));

    auto& stack = object.Add<CollectableMoneyStack>();
    // Hung on the row and not on the stack, whose scale of 0.1 would shrink it as well.
    stack.moneyParticle = AddConfetti(row, {x, 0.6f, 0}, 1);
    stack.moneyParticle->palette = {Banknote, Mix(Banknote, Colors::White, 0.4f), Banknote.Shaded(0.75f)};
    stack.moneyParticle->burst = 18;
    stack.moneyParticle->size = {0.45f, 0.65f};
    stack.moneyParticle->lifetime = {0.7f, 1};
    return object;
}

void AddMoneyText(CollectableMoneyStack& stack) {
    // Ahead of the stack, so that the squad is still behind it when it has risen.
    WorldText& label =
        AddLabel(*stack.Object().Parent(), "Gain", stack.Object().LocalPosition() + Vec3(0, 3, 4.5f), 1.05f);
    label.color = Rgb(0x7dff8f);
    label.facesCamera = true;
    label.depthBias = 5;
    label.Object().SetActive(false);
    stack.floatingText = label;
}

LevelEndPointEntity& AddPlate(SceneObject& row) {
    SceneObject& object = AddTripwire(row, TagNames::UNTAGGED, 3.4f);
    object.name = "Plate";
    // The plate starts with its trigger off, so running over it does nothing until it is enabled.
    object.Get<Collider>()->SetEnabled(false);
    const MeshPtr slab = TrackMesh("plate", [](MeshBuilder& mesh) {
        mesh.Cylinder({.scale = {1.05f, 1, 1}}, 1.12f, 0.1f, 20);
        // 0.04 taller but narrower than the disc before it, so that disc shows as a rim around it.
        mesh.Tint(Rgb(0x3f4ca0)).Cylinder({.scale = {1.05f, 1, 1}}, 1, 0.14f, 20);
    });
    // Between two lanes and well past the pads, where neither a post nor a net stands before it.
    SceneObject& face = AddPart(object, "Face", {LaneWidth / 2, 0, 1.6f}, slab, {Paint()});

    auto& plate = object.Add<LevelEndPointEntity>();
    plate.pointText = AddFloorLabel(face, {0, 0.12f, 0}, 1.15f);
    plate.pointText->box = {1.9f, 0};
    plate.confettiParticle = AddConfetti(object, {}, 2 * HalfWidth);
    // The band and the stars are added to the confetti's own object, so activating that one object
    // brings up the whole bonus display.
    SceneObject& bonus = plate.confettiParticle->Object();
    const MeshPtr band = TrackMesh("bonus band", [](MeshBuilder& mesh) {
        mesh.Tint(Gold).Plane({.position = {0, 2.5f * DecalHeight, 1.4f}}, {2 * HalfWidth, 3.2f});
        for (const float side : {-1.f, 1.f}) {
            mesh.Tint(Colors::White)
                .Prism({{side * 3.2f, 0.04f, 1.5f}, {90, 0, 0}, {1, 1.3f, 1}}, StarOutline(0.7f), 0.04f);
            mesh.Cylinder({.position = {side * HalfWidth, 2.5f, 0}}, 0.08f, 5, 6);
            mesh.Tint(Gold).Prism({.position = {side * HalfWidth, 5.5f, 0}}, StarOutline(0.85f), 0.25f);
        }
    });
    AddMesh(bonus, band, {Lamp()});
    bonus.SetActive(false);
    return plate;
}

LevelEndBoxHitPointSetter& AddRow(SceneObject& zone, const LevelEndTable& table, int index) {
    SceneObject& object = zone.AddChild("Row", {0, 0, table.RowZ(index)});
    // The name has no size in it, because the rows share one table and with it one spacing.
    const MeshPtr carpet = TrackMesh("row carpet", [&table](MeshBuilder& mesh) {
        const float depth = table.rowSpacing;
        // With a spacing of 10 the carpet runs from -1.85 to 7.85 and the stripe from -2.15 to
        // -1.85. The next row's stripe then starts where this carpet ends, without overlap.
        mesh.Plane({.position = {0, DecalHeight, depth / 2 - 2}}, {2 * HalfWidth, depth - 0.3f});
        // The stripe goes to the second material in the list below, so the row's colour does not
        // touch it.
        mesh.Slot(1).Plane({.position = {0, DecalHeight, -2}}, {2 * HalfWidth, 0.3f});
    });
    auto& row = object.Add<LevelEndBoxHitPointSetter>();
    // The colour list needs an entry for each row of the table, as the row's index picks the
    // colour.
    row.potMeshRenderer = AddMesh(
        object, carpet, {Matte(Mix(table.rows->HoopColorsList.at(index)->color, Colors::White, 0.42f)), Paint()});
    row.levelEndPointEntity = AddPlate(object);
    // A lane is a third of the track, so these three centres cover its full width.
    for (const float x : {-LaneWidth, 0.f, LaneWidth}) {
        // A hair wider than its lane, so that no aim slips between two.
        HoopLevelEnd& hoop = AddLevelEndHoop(object, x, LaneWidth + 0.02f);
        hoop.dollarStackObject = AddMoneyStack(object, x);
        // Has to follow the line above, since it looks the stack up through the hoop's reference.
        AddMoneyText(*hoop.dollarStackObject->Get<CollectableMoneyStack>());
        row.levelEndBoxes.emplace_back(hoop);
        // Hoops and money are hidden beyond the draw distance. The carpet and plate are not, so
        // the rows ahead can still be seen on the floor.
        for (SceneObject* part : {&hoop.Object(), &*hoop.dollarStackObject}) SetDrawDistance(*part, RowDrawDistance);
    }
    return row;
}

void AddBestMarker(SceneObject& zone) {
    const MeshPtr mesh = TrackMesh("best marker", [](MeshBuilder& marker) {
        for (int dash = 0; dash < 8; ++dash) {
            // Three decal heights up, clear of the carpets at one. Eight dashes 0.62 wide stand 1
            // apart, from -3.5 to 3.5.
            marker.Tint(Ink).Plane({.position = {static_cast<float>(dash) - 3.5f, 3 * DecalHeight, 1.2f}},
                                   {0.62f, 0.34f});
        }
        marker.Tint(Colors::White).Cylinder({.position = {HalfWidth, 3.3f, 1.2f}}, 0.09f, 6.6f, 8);
        marker.Tint(Gold).Sphere({.position = {HalfWidth, 6.7f, 1.2f}}, 0.2f, 8);
        marker.Tint(Rgb(0xf5384f))
            .Prism({.position = {HalfWidth, 5.95f, 1.2f}},
                   {{0, -0.55f}, {0, 0.55f}, {-2.9f, 0.55f}, {-2.5f, 0}, {-2.9f, -0.55f}}, 0.08f);
    });
    SceneObject& marker = AddPart(zone, "BestMarker", {}, mesh, {Lamp()});
    marker.Add<HighScore>();
    // Just before the flag's face, whose front is at z 1.16. The notch cuts in to 2.5 from the
    // pole, so 1.25 is the middle of the uncut part.
    AddLabel(marker, "Caption", {HalfWidth - 1.25f, 5.95f, 1.1f}, 0.78f, "BEST").depthBias = 0.5f;
}

MeshPtr PodiumMesh() {
    return TrackMesh("podium", [](MeshBuilder& mesh) {
        constexpr Color Stage = Rgb(0x3b2f8f);
        // With leads of 3 and 4 the centre is -0.425 and the length 8.85, so the floor runs from
        // -4.85 to the wall at 4. Its near edge is where the carpet of one more row would begin.
        mesh.Tint(Stage).Plane({.position = {0, DecalHeight, (WallLead - PodiumLead - 1.85f) / 2}},
                               {2 * HalfWidth, WallLead + PodiumLead + 1.85f});
        mesh.Tint(Colors::White).Cylinder({.position = {0, 0.17f, 0}}, 2.2f, 0.34f, 24);
        mesh.Tint(Rgb(0xf5384f)).Cylinder({.position = {0, 0.5f, 0}}, 1.6f, 0.5f, 24);
        mesh.Tint(Gold).Torus({.position = {0, 0.75f, 0}}, 1.6f, 0.09f, 24, 5);

        // 0.6 deep and centred 0.3 beyond the lead, which puts its face exactly at the lead. The
        // stars below stand out from that face, the smaller one farther, so that it is not buried
        // in the larger.
        mesh.Tint(Stage).RoundedBox({.position = {0, 3.7f, WallLead + 0.3f}}, {2 * HalfWidth + 0.6f, 7.4f, 0.6f}, 0.25f,
                                    2);
        // From here on the shapes go to the second material, the lamp one that the podium passes,
        // so stars and bulbs use it and the wall does not.
        mesh.Slot(1).Tint(Rgb(0x6f5be0)).Prism({.position = {0, 2.9f, WallLead - 0.02f}}, StarOutline(3.1f), 0.1f);
        mesh.Tint(Gold).Prism({.position = {0, 2.9f, WallLead - 0.1f}}, StarOutline(2.3f), 0.1f);
        for (int bulb = 0; bulb < 8; ++bulb) {
            for (const float x : {0.15f - HalfWidth, HalfWidth - 0.15f}) {
                mesh.Tint(Rgb(0xfff3c4))
                    .Sphere({.position = {x, 0.6f + 0.9f * static_cast<float>(bulb), WallLead}}, 0.17f, 6);
            }
        }
    });
}

void AddPodium(SceneObject& zone, float z) {
    SceneObject& podium = AddPart(zone, "Podium", {0, 0, z}, PodiumMesh(), {Paint(), Lamp()});
    AddLabel(podium, "Caption", {0, 6.6f, WallLead - 0.2f}, 1, "NEW PLAYER").depthBias = 0.5f;
    // 0.75 is the top of the red drum, whose middle is at 0.5 and whose height is 0.5.
    SceneObject& spot = podium.AddChild("Spot", {0, 0.75f, 0});
    spot.SetLocalScale(1.35f);

    ParticleEffect& glitter = AddSparks(podium, {0, 1, 0}, Gold);
    // No burst but a steady rate, started on enabling, so the glitter runs without anyone playing
    // it.
    glitter.burst = 0;
    glitter.rate = 10;
    glitter.playOnEnable = true;
    glitter.emitterSize = {3.6f, 0.4f, 2};
    glitter.direction = Axis::Up;
    glitter.spread = 10;
    glitter.speed = {1.5f, 3};
    glitter.drag = 0;
    glitter.lifetime = {1, 1.6f};

    // One tripwire carries both components. Its tag describes the tripwire itself, while the
    // fanfare tests the tag of whatever enters it.
    SceneObject& claimer = AddTripwire(podium, TagNames::LEVEL_END_OBJECT, -3.2f);
    claimer.Add<LevelEndObjectClaimer>().claimObjectSpawnPoint = spot;
    claimer.Add<Fanfare>().effect = AddConfetti(podium, {0, 0, -2}, 2 * HalfWidth);
    AddTripwire(podium, TagNames::FINISH_WALL, WallLead);
}

float PodiumZ(const LevelEndTable& table) {
    // Row indices end one below the count, so this asks for the place of one more row, and the
    // podium stands 3 beyond that.
    return table.RowZ(table.RowCount()) + PodiumLead;
}

}  // namespace

float LevelEndZoneLength() {
    // The last 2 leave room behind the wall's face; the wall itself takes up 0.6 of them.
    return PodiumZ(GetLevelEndTable()) + WallLead + 2;
}

void AddFinishLine(SceneObject& level, float z) {
    SceneObject& line = AddTripwire(level, TagNames::FINISH, z);
    AddMesh(line, FinishMesh(), {Paint()});
    AddFloorLabel(line, {0, 0.05f, 4}, 1.7f, "FINISH");
    line.Add<Fanfare>().effect = AddConfetti(line, {0, 0, 1}, 2 * HalfWidth);
}

void AddLevelEndZone(SceneObject& level, float finishZ) {
    const LevelEndTable& table = GetLevelEndTable();
    SceneObject& root = level.AddChild("LevelEndZone", {0, 0, finishZ});
    auto& zone = root.Add<LevelEndEntity>();
    zone.levelEndHoopValues = table.rows;
    // The zone's root lies on the finish line, so this teleport point does too.
    zone.levelEndTeleportPoint = root;
    // Added in order, so a platform's index in the list is its row in the table.
    for (int row = 0; row < table.RowCount(); ++row) zone.levelEndPlatforms.emplace_back(AddRow(root, table, row));
    AddBestMarker(root);
    AddPodium(root, PodiumZ(table));
}
