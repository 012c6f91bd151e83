/*
 * Simulates bursts and streams of particles and turns them into draw items. Playing an effect
 * emits its burst and puts it on the live roster; each update then moves its particles, drops the
 * expired ones and emits what the stream owes. Collecting adds a mesh item per slot, or one
 * camera-facing quad, for each particle in view range. An effect with no stream and no particles
 * left takes itself off the roster, so idle ones cost nothing. All effects draw from one generator
 * with a fixed seed.
 */
#include "engine/graphics/particle_effect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/random.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/live_components.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace {

constexpr int MostParticles = 400;

struct ParticleDice {
    RandomGenerator random{0x5eed};
};

/// A direction spread evenly over the cone of `degrees` around `axis`.
Vec3 WithinCone(RandomGenerator& random, Vec3 axis, float degrees) {
    // Drawing the cosine evenly, not the angle, keeps directions from crowding around the axis.
    // 180 degrees gives -1 to 1, the whole sphere; 0 gives exactly the axis, which must have unit
    // length.
    const float along = random.Range(std::cos(glm::radians(std::min(degrees, 180.f))), 1.f);
    const float across = std::sqrt(std::max(1 - along * along, 0.f));
    const float turn = random.Range(0.f, 2 * Pi);
    // A cross product with a nearly parallel vector would be too short to normalize, so steep axes
    // use `Right` instead.
    const Vec3 side = Normalized(glm::cross(axis, std::abs(axis.y) < 0.9f ? Axis::Up : Axis::Right));
    return axis * along + (side * std::cos(turn) + glm::cross(axis, side) * std::sin(turn)) * across;
}

}  // namespace

void ParticleEffect::Play() {
    for (const auto& effect : Object().GetAllInChildren<ParticleEffect>()) effect->Begin();
}

void ParticleEffect::Stop() {
    for (const auto& effect : Object().GetAllInChildren<ParticleEffect>()) {
        // Living particles are left to age out; a play still waiting for `OnEnable` is cancelled.
        effect->_streaming = effect->_playWhenEnabled = false;
    }
}

bool ParticleEffect::IsPlaying() const {
    return _streaming || !_particles.empty();
}

int ParticleEffect::ParticleCount() const {
    return static_cast<int>(_particles.size());
}

void ParticleEffect::UpdateAll() {
    Live<ParticleEffect>().ForEach(
        [](ParticleEffect& effect) { effect.Advance(effect.unscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
}

void ParticleEffect::CollectAll(DrawList& list) {
    Live<ParticleEffect>().ForEach([&list](const ParticleEffect& effect) { effect.Collect(list); });
}

void ParticleEffect::OnEnable() {
    // The exchange comes first so that a waiting request is cleared even when `playOnEnable` is
    // set, and the effect begins once.
    if (std::exchange(_playWhenEnabled, false) || playOnEnable) Begin();
}

void ParticleEffect::OnDisable() {
    _particles.clear();
    _streaming = false;
    if (std::exchange(_awake, false)) Live<ParticleEffect>().Remove(*this);
}

void ParticleEffect::Begin() {
    if (!IsLive()) {
        // On a disabled effect or inactive object the request is dropped, not kept for a later
        // activation.
        _playWhenEnabled = IsEnabled() && Object().IsActive();
        return;
    }
    _streaming = rate > 0;
    Emit(burst);
    if (!std::exchange(_awake, true)) Live<ParticleEffect>().Add(*this);
}

void ParticleEffect::Emit(int count) {
    RandomGenerator& random = ProcessWide<ParticleDice>().random;
    const auto between = [&random](Vec2 range) { return glm::mix(range.x, range.y, random.Value()); };
    const Quat rotation = Object().Rotation();
    // A following particle stores only its offset, and `Collect` adds the object's current
    // position. The object's rotation counts at emission only.
    const Vec3 origin = followsObject ? Vec3(0) : Object().Position();
    const Vec3 axis = direction == Vec3(0) ? Axis::Up : Normalized(rotation * direction);

    // The cap holds for each effect: with 395 particles alive, a burst of 12 adds 5.
    for (count = std::min(count, MostParticles - ParticleCount()); count > 0; --count) {
        const Vec3 withinBox = Vec3{random.Value(), random.Value(), random.Value()} - 0.5f;
        Particle& particle = _particles.emplace_back();
        particle.position = origin + rotation * (withinBox * emitterSize);
        particle.velocity = WithinCone(random, axis, spread);
        particle.velocity *= between(speed);
        particle.spinAxis = WithinCone(random, Axis::Up, 180);
        particle.color = startColor;
        if (!palette.empty()) particle.color = startColor * palette[random.Range(0, static_cast<int>(palette.size()))];
        particle.size = between(size);
        particle.spin = between(spin);
        particle.angle = spin == Vec2(0) ? 0 : random.Range(0.f, 360.f);
        // The floor keeps `Collect` from dividing an age of zero by a lifetime of zero.
        particle.lifetime = std::max(between(lifetime), 0.001f);
    }
}

void ParticleEffect::Advance(float deltaTime) {
    // Exponential decay makes drag independent of the frame rate: two steps of 0.5 s slow a
    // particle as much as one of 1 s.
    const float kept = std::exp(-drag * deltaTime);
    for (Particle& particle : _particles) {
        particle.velocity.y -= gravity * deltaTime;
        particle.velocity *= kept;
        particle.position += particle.velocity * deltaTime;
        particle.angle += particle.spin * deltaTime;
        particle.age += deltaTime;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (_streaming) {
        // Carries fractions between frames: at 30 a second and steps of 0.05 s, 1.5 are owed, so
        // one is emitted and 0.5 kept; the next step emits two. Particles refused by the cap are
        // not owed again.
        _owed += rate * deltaTime;
        const int due = FloorToInt(_owed);
        _owed -= static_cast<float>(due);
        if (due > 0) Emit(due);
    }
    if (!IsPlaying()) OnDisable();
}

void ParticleEffect::Collect(DrawList& list) const {
    const WorldView& world = list.world;
    const Vec3 origin = followsObject ? Object().Position() : Vec3(0);
    for (const Particle& particle : _particles) {
        const Vec3 position = origin + particle.position;
        const float depth = world.DepthOf(position);
        if (depth < 0 || depth > world.sky.fogEnd) continue;

        // Eased, so that a particle is seen at its best for most of its life.
        const float spent = std::pow(particle.age / particle.lifetime, 2.f);
        // Halfway through its life `spent` is 0.25, so a particle of size 0.2 with `endSize` 0
        // still measures 0.15.
        const float extent = particle.size * glm::mix(1.f, endSize, spent);
        const Color color = particle.color.WithAlpha(particle.color.a * (fadesOut ? 1 - spent : 1));
        if (mesh) {
            const Mat4 toWorld = Compose(position, AngleAxis(particle.angle, particle.spinAxis), Vec3(extent));
            for (int slot = 0; slot < std::ssize(mesh->slots); ++slot) {
                // Every piece takes its depth from the effect's object, not from its own particle.
                list.meshes.push_back({.mesh = mesh,
                                       .slot = slot,
                                       .toWorld = toWorld,
                                       .color = color,
                                       .gloss = 0.3f,
                                       .glow = 0.35f,
                                       .transparent = fadesOut || color.a < 1,
                                       .doubleSided = true,
                                       .depth = world.DepthOf(Object().Position())});
            }
        } else {
            // The longer side of the sprite spans `extent`: a 200 by 100 sprite gets half sizes of
            // 0.5 and 0.25 times it.
            const Vec2 half =
                (sprite ? sprite->size / std::max(sprite->size.x, sprite->size.y) : Vec2(1)) * extent / 2.f;
            const float cosine = std::cos(glm::radians(particle.angle)), sine = std::sin(glm::radians(particle.angle));
            list.quads.push_back({sprite, position, (world.right * cosine + world.up * sine) * half.x,
                                  (world.up * cosine - world.right * sine) * half.y, color});
        }
    }
}
