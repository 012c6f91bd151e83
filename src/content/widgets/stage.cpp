/*
 * Paints a backdrop of soft rays and lets confetti fall over a screen. AddStage stretches the
 * sprite from StageSprite over its parent; that sprite is cached under its three colours and gets
 * its pixels from PaintStage. AddFallingConfetti sets the pieces up once, and from then on each
 * piece works out its place from its own age, so they share no state.
 */
#include "content/widgets/stage.h"

#include <array>
#include <cmath>

#include "content/widgets/widgets.h"
#include "engine/core/number_text.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"

namespace {

/// A stage has no sharp edge, so one small painting serves every screen.
constexpr Vec2i StagePixels{180, 360};

Bitmap PaintStage(const StageLight& light) {
    constexpr float Rays = 14;
    const Vec2 size(StagePixels), heart = size * Vec2(0.5f, 0.36f);
    Bitmap bitmap = Bitmap::Filled(StagePixels, light.rim);
    for (int y = 0; y < StagePixels.y; ++y) {
        for (int x = 0; x < StagePixels.x; ++x) {
            // Both axes are divided by the height, so circles stay round and the bottom edge lies
            // 0.64 below the heart.
            const Vec2 away = (Vec2(x, y) + 0.5f - heart) / size.y;
            const float distance = glm::length(away);
            const Color ground = Mix(Mix(light.heart, light.middle, glm::smoothstep(0.04f, 0.32f, distance)), light.rim,
                                     glm::smoothstep(0.24f, 0.68f, distance));
            const float ray = glm::smoothstep(-0.22f, 0.22f, std::cos(Rays * std::atan2(away.x, away.y)));
            // Straight below the heart the rays' weight falls from 0.26 to 0.26 * (1 - 1.3 *
            // 0.64), about 0.04, at the bottom edge.
            bitmap.Set(x, y,
                       Mix(ground, Mix(light.heart, Colors::White, 0.4f), ray * 0.26f * Clamp01(1 - 1.3f * distance)));
        }
    }
    return bitmap;
}

/// Sways and turns on its way down its parent, and starts again from the top.
class ConfettiFall final : public Component {
public:
    /// A fraction of the parent.
    Vec2 start;
    /// Heights of the parent a second.
    float speed = 0;
    float degreesPerSecond = 0;

    void Update() override {
        _age += Time::UnscaledDelta();
        Settle();
    }

private:
    void OnEnable() override { Settle(); }

    void Settle() {
        constexpr float Overshoot = 0.03f;
        // With a start of 0.5 and a speed of 0.1, six seconds give fract(1.1) = 0.1: the piece has
        // left at the bottom and is near the top again. The overshoot puts that jump outside the
        // parent.
        const float fallen = glm::fract(start.y + speed * _age);
        const Vec2 anchor(start.x + 0.025f * std::sin(1.4f * _age + 40 * start.y),
                          Lerp(1 + Overshoot, -Overshoot, fallen));
        UiRect& rect = *Object().Get<UiRect>();
        rect.SetAnchors(anchor, anchor);
        rect.SetAnchoredPosition({});
        Object().SetLocalAngles({0, 0, 360 * start.y + degreesPerSecond * _age});
    }

    float _age = 0;
};

}  // namespace

SpritePtr StageSprite(const StageLight& light) {
    using NumberText::Hex;
    // The closures take the light by value because the painter outlives this call. A colour added
    // to StageLight has to join the key too, or two different stages would share one picture.
    return Resources::Cached("ui/stage/" + Hex(light.heart) + Hex(light.middle) + Hex(light.rim), [light] {
        return Sprite{Vec2(StagePixels), [light](Vec2i) { return PaintStage(light); }};
    });
}

SceneObject& AddStage(SceneObject& parent, const StageLight& light) {
    Image& stage = AddImage(parent, "Backdrop", Place::Fill(), StageSprite(light));
    stage.preserveAspect = false;
    stage.blocksPointer = true;
    return stage.Object();
}

// Nearness ties size, speed and spin together, so bigger pieces seem closer: a whole fall takes 20
// seconds at nearness 0 and about 9 close to 1. Evenly spaced start heights spread the pieces from
// top to bottom at once.
void AddFallingConfetti(SceneObject& parent) {
    constexpr int Pieces = 26;
    constexpr std::array Papers{Palette::Gold, Tones::Red.face, Palette::Mint, Colors::White, Tones::Orange.face};
    // Irrational steps scatter evenly, and draw nothing from the game's random numbers.
    const auto scatter = [](int piece, float step) { return glm::fract(static_cast<float>(piece) * step); };
    for (int piece = 0; piece < Pieces; ++piece) {
        const float nearness = scatter(piece, 0.414f);
        const float side = Lerp(16, 28, nearness);
        Image& image = piece % 4 == 0 ? AddIcon(parent, Icon::Star, Place::Center(0, 0, 1.4f * side, 1.4f * side))
                                      : AddPlate(parent, "Slip", Place::Center(0, 0, side, side / 2),
                                                 Papers[piece % Papers.size()], 3);
        auto& fall = image.Object().Add<ConfettiFall>();
        fall.start = {scatter(piece, 0.618f), static_cast<float>(piece) / Pieces};
        fall.speed = Lerp(0.05f, 0.11f, nearness);
        fall.degreesPerSecond = Lerp(50, 130, nearness) * (piece % 3 == 0 ? -1.f : 1.f);
    }
}
