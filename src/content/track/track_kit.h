#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/models/looks.h"
#include "content/track/track_sprites.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"

class BoxCollider;
class ParticleEffect;
class RigidBody;
class SpriteRenderer;
class TrailEntity;

// What the builders of the track's pieces share.

/// A mesh that `model` fills in once for the application.
template <class Model>
MeshPtr TrackMesh(std::string_view name, Model model) {
    return Resources::Cached("track/" + std::string(name), [&model] {
        MeshBuilder builder;
        model(builder);
        return builder.Build();
    });
}

/// The same, with a simpler form for beyond throwing range. `model` is told which of the two to make.
template <class Model>
MeshPtr TrackMeshWithFarForm(std::string_view name, Model model) {
    constexpr float FarFrom = 36;
    return Resources::Cached("track/" + std::string(name), [&model] {
        MeshBuilder near, far;
        model(near, false);
        model(far, true);
        return near.Build().WithCoarse(FarFrom, far.Build());
    });
}

// White, for meshes that carry their colours in their vertices.
MaterialPtr Plastic();
MaterialPtr Paint();
MaterialPtr Lamp();

/// A flat marking lies this far above the floor.
inline constexpr float DecalHeight = 0.015f;

/// A trigger that stands on its object.
BoxCollider& AddTrigger(SceneObject& object, std::string tag, Vec3 size);
/// A trigger across the whole track, wide enough for a squad at its edge.
SceneObject& AddTripwire(SceneObject& parent, std::string tag, float z);
/// Lets a part fall and tumble once it is set free. It only ever touches the floor.
RigidBody& MakeLoose(SceneObject& part, Vec3 size);
void AddShadow(SceneObject& object, Vec2 radius, float opacity = 0.28f);
/// Lets all that is drawn under `object`, inactive parts too, fade out of the way once the squad has passed it.
void GiveWay(SceneObject& object);
/// Lets all that is drawn under `object` fade out this far from the eye.
void SetDrawDistance(SceneObject& object, float distance);
SpriteRenderer& AddIcon(SceneObject& parent, TrackIcon icon, Vec3 position, float size);
/// A text that lies on the floor.
WorldText& AddFloorLabel(SceneObject& parent, Vec3 position, float size, std::string text = {});
TrailEntity& AddTrail(SceneObject& parent, Vec3 position, float width, float seconds);

/// A few quick stars: the answer to a hit.
ParticleEffect& AddSparks(SceneObject& parent, Vec3 position, Color color);
/// Chips that fly and fall, from anywhere in `area`: the answer to a break.
ParticleEffect& AddDebris(SceneObject& parent, Vec3 position, Vec3 area, std::vector<Color> palette);
/// Slips of paper thrown up from a line `width` wide: the answer to a gain.
ParticleEffect& AddConfetti(SceneObject& parent, Vec3 position, float width);

/// Turns its object for ever.
class Spinner final : public Component {
public:
    Vec3 axis = Axis::Up;
    float degreesPerSecond = 0;

    void Update() override;
};
