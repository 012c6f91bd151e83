/*
 * Lays out two panels of the game's screen: the upright bar that shows progress to the next title,
 * and the card with the current title and three figures. Each function builds its widgets, stores
 * them in the component that will drive them, and returns that component. Most texts stay empty
 * here because the component supplies them. `BuildPiece` makes the small stars that the progress
 * bar gets as a template.
 */
#include "content/squad/progress_panels.h"

#include <cmath>

#include "content/scenes/game_scene_parts.h"
#include "content/squad/squad_tables.h"
#include "content/widgets/widgets.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_effect.h"
#include "engine/scene/resources.h"
#include "gameplay/squad/character_stats_panel.h"
#include "gameplay/squad/hoop_particle_piece_entity.h"
#include "gameplay/squad/progress_filler.h"

namespace {

Mesh BuildStar() {
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 10; ++corner) {
        // Ten corners, 36 degrees apart, that alternate between the radii 0.17 and 0.085. With the
        // sine as x and the cosine as y, the first point is at the top.
        const float angle = static_cast<float>(corner) * Pi / 5;
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (corner % 2 == 0 ? 0.17f : 0.085f));
    }
    // Rimmed, or it would be lost against a golden floor.
    return MeshBuilder()
        .Prism({}, outline, 0.07f)
        .Tint(Tones::Orange.lip)
        .Prism({.scale = {1.35f, 1.35f, 1}}, outline, 0.03f)
        .Build();
}

void BuildPiece(SceneObject& root) {
    auto& piece = root.Add<HoopParticlePieceEntity>();
    // The three materials are cached together, so that the pieces share them. The list has to be
    // filled before the renderer below takes its first entry.
    piece.materials = *Resources::Cached("Materials/ProgressPieces", [] {
        const auto shining = [](Color color) { return MakeMaterial({.color = color, .gloss = 0.6f, .glow = 0.7f}); };
        return Materials{shining(Palette::Gold), shining(Rgb(0xffb01f)), shining(Rgb(0xfff29a))};
    });
    piece.meshRenderer = AddMesh(root, Resources::Cached("Meshes/ProgressPiece", BuildStar), {piece.materials.front()});
}

ParticleEffect& AddSparks(SceneObject& marker) {
    auto& sparks = marker.AddChild("Sparks").Add<ParticleEffect>();
    sparks.palette = {Palette::Gold, Colors::White};
    sparks.burst = 3;
    sparks.size = {0.06f, 0.12f};
    sparks.speed = {0.7f, 1.4f};
    sparks.lifetime = {0.2f, 0.35f};
    // The sparks belong to the marker and move with it.
    sparks.followsObject = true;
    return sparks;
}

UiText& AddStat(SceneObject& panel, float x, const std::string& caption) {
    // The caption also names the plate. `x` is the distance of the cell's middle from that of the
    // panel.
    SceneObject& cell = AddPlate(panel, caption, Place::Bottom(x, 29, 96, 44), Tones::Navy.face, 12).Object();
    AddText(cell, "Caption", Place::TopRow(11, 16, 4), caption, Plain(13, Palette::Mist));
    return AddText(cell, "Value", Place::BottomRow(14, 24, 5), {}, Plain(20, Colors::White));
}

}  // namespace

ProgressFiller& AddProgressBar(SceneObject& canvas) {
    // In the corner under the coins: lower down, the gates of the right lane pass on their way to the squad.
    constexpr float Top = 80, Height = 230;
    // The offset is to the panel's middle, 80 + 115 = 195, so that its upper edge lies at `Top`.
    SceneObject& panel = AddPanel(canvas, "CharacterProgress", Place::TopRight(38, Top + Height / 2, 72, Height));
    auto& filler = panel.Add<ProgressFiller>();

    // Drawn at the size of the marker's travel, and scaled as a whole.
    constexpr float Travel = ProgressFiller::MaximumProgressPosition, Rim = 2.8f;
    // The trough is longer than the marker's travel by a rim at either end. To change the bar's
    // size, change its scale: the fill and the marker then stay in step, while a different height
    // would part them.
    SceneObject& bar = AddPanel(panel, "Bar", Place::Center(0, -3, 20, Travel + 2 * Rim));
    bar.SetLocalScale(0.97f);
    filler.fillImage = AddFillBar(bar, "Trough", Place::Fill(), Tones::Yellow.face, Image::Fill::BottomToTop);
    // The foot is a point without size, one rim above the bottom. Measured from there, the
    // marker's position runs from 0 to `MaximumProgressPosition` within the rims.
    SceneObject& marker =
        AddPanel(AddPanel(bar, "Foot", Place::Bottom(0, Rim, 0, 0)), "Marker", Place::Center(0, 0, 0, 0));
    AddIcon(marker, Icon::Star, Place::Center(0, 0, 23, 23));
    filler.progressMoveTransform = marker;
    filler.progressParticle = AddSparks(marker);

    // The bar fills upwards, so the title to be reached stands at the top and the present one at
    // the bottom.
    filler.targetTitleText = AddText(panel, "NextTitle", Place::TopRow(9, 18), {}, Outlined(16, Palette::Gold));
    filler.targetUniformImage = AddIcon(panel, Icon::Jersey, Place::Top(0, 37, 38, 38));
    filler.currentUniformImage = AddIcon(panel, Icon::Jersey, Place::Bottom(0, 34, 32, 32));
    filler.currentTitleText = AddText(panel, "Title", Place::BottomRow(9, 18), {}, Outlined(16));

    filler.characterProgressDataSo = GetSquadTables().titles;
    filler.hoopParticlePieceEntityPrefab = {"ProgressPiece", BuildPiece};
    filler.fillTime = 0.15f;
    filler.particlePieceCreateCount = 3;
    filler.explodeYOffset = 0.3f;
    filler.rotationSpeed = 0.7f;
    filler.duration = 0.25f;
    // Pairs of a least and a greatest value.
    filler.explodeYMinMaxRandomValues = {0.8f, 1.4f};
    filler.explodeXMinMaxRandomValues = {0.6f, 1.1f};
    filler.explodeEase = Ease::OutCubic;
    filler.moveProgressEase = Ease::InOutSine;
    return filler;
}

CharacterStatsPanel& AddStatsPanel(SceneObject& canvas) {
    // Low enough to show even the nearest gates whole at 9:16, and narrow enough to pass between the offers on the
    // left and the progress bar.
    SceneObject& panel = AddPanel(canvas, "CharacterStats", Place::At({0.5f, OpenCourtHeight}, {}, {310, 88}));
    // The card leaves the panel's top 16 free. The title plate is 32 high with its middle on that
    // line, so half of it stands out above the card.
    AddPlate(panel, "Card", Place::Fill(0, 0, 0, 16), Palette::Ink, 18);
    SceneObject& plate = AddRaisedPlate(panel, "TitlePlate", Place::Top(0, 16, 164, 32), Tones::Purple, 14);

    auto& stats = panel.Add<CharacterStatsPanel>();
    stats.titleNameText = AddText(plate, "Title", Place::Fill(8, 5, 8, 0), {}, Outlined(20));
    // Cells 96 wide at steps of 101 leave gaps of 5 and take up 298 of the panel's 310.
    stats.speedValueText = AddStat(panel, -101, "Speed");
    stats.distanceValueText = AddStat(panel, 0, "Distance");
    stats.tripleValueText = AddStat(panel, 101, "3-Point %");
    return stats;
}
