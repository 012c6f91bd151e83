/*
 * Supplies the shared parts from which the track's pieces are built: materials, triggers, loose
 * bodies, labels, icons, trails and particle effects. Most helpers add a child or component to the
 * object they are given, set it up and return a reference, so a caller can adjust the preset
 * afterwards. Materials, and the meshes of the particles, come from the resource cache and are
 * shared between pieces. The fading helpers work on what already hangs under an object, so they
 * belong after its parts have been added.
 */
#include "content/track/track_kit.h"

#include "content/levels/level_plan.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_effect.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "foundation/utils/names.h"
#include "gameplay/squad/trail_entity.h"

MaterialPtr Plastic() {
    // The cache holds a copy of the glossy look under its own name. All pieces that ask for it
    // share that one material, so a change to it would show on all of them.
    return Resources::Cached("track/plastic", [] { return *Glossy(); });
}

MaterialPtr Paint() {
    return Resources::Cached("track/paint", [] { return *Matte(); });
}

MaterialPtr Lamp() {
    return Resources::Cached("track/lamp", [] { return Material{.glow = 0.85f}; });
}

BoxCollider& AddTrigger(SceneObject& object, std::string tag, Vec3 size) {
    object.tag = std::move(tag);
    auto& trigger = object.Add<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = size;
    // Raised by half its height, so that the box starts at the object's origin: a trigger 4 high
    // reaches from 0 to 4, not from -2 to 2.
    trigger.center = {0, size.y / 2, 0};
    return trigger;
}

SceneObject& AddTripwire(SceneObject& parent, std::string tag, float z) {
    // The tag doubles as the child's name, so it is copied here first and moved on the next line.
    // In the other order the child would get a moved-from name.
    SceneObject& wire = parent.AddChild(tag, {0, 0, z});
    // The extra 4 gives 2 beyond each edge of the track. The wire is thin along z, so it marks a
    // line rather than an area.
    AddTrigger(wire, std::move(tag), {2 * TrackMeasures::HalfWidth + 4, 4, 0.2f});
    return wire;
}

RigidBody& MakeLoose(SceneObject& part, Vec3 size) {
    // This layer is what keeps the part clear of balls and of other loose parts, through the pairs
    // that BuildTrackControllers tells the physics to ignore.
    part.SetLayer(LayerNames::HOOP_OBJECT_INT);
    part.Add<BoxCollider>().size = size;
    auto& body = part.Add<RigidBody>();
    body.bounciness = 0.35f;
    body.interpolation = RigidbodyInterpolation::Interpolate;
    return body;
}

void AddShadow(SceneObject& object, Vec2 radius, float opacity) {
    auto& shadow = object.Add<BlobShadow>();
    shadow.radius = radius;
    shadow.opacity = opacity;
}

namespace {

// Hands `change` the fading settings of each mesh, sprite and text renderer it finds. It acts
// once, at the time of the call, so a renderer added later keeps its own settings.
template <class Change>
void ChangeFading(SceneObject& object, Change change) {
    object.Visit(Search::IncludeInactive, [&change](SceneObject& part) {
        for (const auto& component : part.Components()) {
            if (auto* mesh = dynamic_cast<MeshRenderer*>(component.get())) change(mesh->fading);
            if (auto* sprite = dynamic_cast<SpriteRenderer*>(component.get())) change(sprite->fading);
            if (auto* text = dynamic_cast<WorldText*>(component.get())) change(text->fading);
        }
    });
}

}  // namespace

void GiveWay(SceneObject& object) {
    ChangeFading(object, [](Fading& fading) { fading.givesWay = true; });
}

void SetDrawDistance(SceneObject& object, float distance) {
    ChangeFading(object, [distance](Fading& fading) { fading.drawDistance = distance; });
}

SpriteRenderer& AddIcon(SceneObject& parent, TrackIcon icon, Vec3 position, float size) {
    auto& renderer = parent.AddChild("Icon", position).Add<SpriteRenderer>();
    renderer.sprite = TrackSprite(icon);
    // Scales both sides by one factor, so that `size` becomes the height and the proportions stay.
    // A sprite of 4 by 2 with a size of 1 becomes 2 by 1.
    renderer.size = renderer.sprite->size * (size / renderer.sprite->size.y);
    return renderer;
}

WorldText& AddFloorLabel(SceneObject& parent, Vec3 position, float size, std::string text) {
    WorldText& label = AddLabel(parent, "FloorLabel", position, size, std::move(text));
    label.Object().SetLocalAngles({90, 0, 0});
    // Stretched along the track, as road markings are, to read upright from the camera.
    label.Object().SetLocalScale({1, 1.3f, 1});
    return label;
}

TrailEntity& AddTrail(SceneObject& parent, Vec3 position, float width, float seconds) {
    SceneObject& object = parent.AddChild("Trail", position);
    auto& ribbon = object.Add<TrailRenderer>();
    ribbon.startWidth = width;
    ribbon.time = seconds;
    auto& trail = object.Add<TrailEntity>();
    trail.trail = ribbon;
    return trail;
}

ParticleEffect& AddSparks(SceneObject& parent, Vec3 position, Color color) {
    auto& sparks = parent.AddChild("Sparks", position).Add<ParticleEffect>();
    sparks.sprite = TrackSprite(TrackIcon::Spark);
    sparks.startColor = color;
    sparks.burst = 9;
    sparks.lifetime = {0.3f, 0.5f};
    sparks.size = {0.7f, 1.15f};
    // Up a little and back against the run, as forward is positive z.
    sparks.direction = {0, 0.4f, -1};
    sparks.spread = 85;
    sparks.speed = {6, 11};
    sparks.drag = 4;
    sparks.spin = {-200, 200};
    return sparks;
}

ParticleEffect& AddDebris(SceneObject& parent, Vec3 position, Vec3 area, std::vector<Color> palette) {
    auto& debris = parent.AddChild("Debris", position).Add<ParticleEffect>();
    // The chip is built about the origin at roughly unit size, and the size range below scales it.
    // The name is the cache key, so another shape needs another name.
    debris.mesh = TrackMesh("chip", [](MeshBuilder& mesh) { mesh.Box({}, {1, 0.6f, 0.4f}); });
    debris.palette = std::move(palette);
    debris.emitterSize = area;
    debris.burst = 24;
    debris.lifetime = {0.6f, 0.9f};
    debris.size = {0.28f, 0.55f};
    debris.spread = 80;
    debris.speed = {4, 9};
    debris.gravity = 18;
    debris.spin = {200, 700};
    return debris;
}

ParticleEffect& AddConfetti(SceneObject& parent, Vec3 position, float width) {
    auto& confetti = parent.AddChild("Confetti", position).Add<ParticleEffect>();
    confetti.mesh = TrackMesh("slip", [](MeshBuilder& mesh) { mesh.Box({}, {1, 0.55f, 0.06f}); });
    confetti.palette = {Rgb(0xff4d6d), Rgb(0xffd23c), Rgb(0x3fd96b), Rgb(0x3d8bff), Rgb(0xb06bff), Colors::White};
    confetti.emitterSize = {width, 0.2f, 0.5f};
    confetti.burst = 70;
    confetti.lifetime = {1, 1.5f};
    confetti.size = {0.22f, 0.38f};
    confetti.endSize = 0.5f;
    // Forward, so that the running squad stays in the shower.
    confetti.direction = {0, 1, 0.8f};
    confetti.spread = 28;
    confetti.speed = {9, 18};
    confetti.gravity = 9;
    confetti.drag = 1.6f;
    confetti.spin = {250, 700};
    return confetti;
}

void Spinner::Update() {
    // The new turn is multiplied on the left, so `axis` is fixed in the parent's frame and does
    // not tilt with the object. Scaling by the frame time keeps the speed independent of the frame
    // rate, and normalizing stops rounding errors from building up over many frames.
    Object().SetLocalRotation(
        glm::normalize(AngleAxis(degreesPerSecond * Time::Delta(), axis) * Object().LocalRotation()));
}
