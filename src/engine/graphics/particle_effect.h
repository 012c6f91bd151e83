#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

struct DrawList;

/// A burst or a stream of small decorative things. Ranges are (least, most). Its randomness is its own.
class ParticleEffect final : public Component {
public:
    /// What a particle is: a lit mesh, or else a sprite that faces the camera, or else a soft dot.
    MeshPtr mesh;
    SpritePtr sprite;
    Color startColor;
    /// When not empty, each particle's colour is also multiplied by one of these.
    std::vector<Color> palette;

    /// Particles made at once by `Play`.
    int burst = 12;
    /// Particles a second from `Play` until `Stop`.
    float rate = 0;
    bool playOnEnable = false;

    Vec2 lifetime{0.4f, 0.7f};
    Vec2 size{0.15f, 0.3f};
    /// The size at the end of a life, as a fraction of that at its start.
    float endSize = 0;
    bool fadesOut = false;
    /// Particles start anywhere in this box around the object.
    Vec3 emitterSize;
    /// They leave along this, in the object's space, straying by up to `spread` degrees (180 is all round).
    Vec3 direction{0, 1, 0};
    float spread = 180;
    Vec2 speed{2, 5};
    float gravity = 0;
    float drag = 0;
    /// Degrees a second.
    Vec2 spin;
    /// Whether living particles move with the object.
    bool followsObject = false;
    bool unscaledTime = false;

    /// Also plays the effects on active children. Deactivating the object clears its particles.
    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] int ParticleCount() const;

    /// The engine's step.
    static void UpdateAll();
    static void CollectAll(DrawList& list);

private:
    struct Particle {
        /// From the object while particles follow it.
        Vec3 position;
        Vec3 velocity;
        Vec3 spinAxis;
        Color color;
        float size, angle, spin;
        float age, lifetime;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Begin();
    void Emit(int count);
    void Advance(float deltaTime);
    void Collect(DrawList& list) const;

    std::vector<Particle> _particles;
    /// The fraction of a particle that the stream still owes.
    float _owed = 0;
    bool _streaming = false;
    /// On the roster of effects that have work to do.
    bool _awake = false;
    /// Played in the middle of its object's activation, before its own turn to be enabled.
    bool _playWhenEnabled = false;
};
