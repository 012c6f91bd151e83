#pragma once

#include <memory>
#include <optional>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "foundation/utils/object_pool.h"

class Image;
class IPlayerCareer;
class ITeamManager;
class ParticleEffect;
class UiText;
struct CharacterProgressDataSo;

/// Draws the bar towards the next character level, and sends the pieces that fly into it from a hoop.
class ProgressFiller final : public Component {
public:
    /// How far the marker rises on a full bar.
    static constexpr float MaximumProgressPosition = 118.5f;

    std::shared_ptr<const CharacterProgressDataSo> characterProgressDataSo;
    ObjectTemplate hoopParticlePieceEntityPrefab;
    Ref<ParticleEffect> progressParticle;
    Ref<Image> fillImage;
    /// The marker at the top of the fill, which the pieces fly to.
    Ref<SceneObject> progressMoveTransform;
    Ref<Image> currentUniformImage;
    Ref<Image> targetUniformImage;
    Ref<UiText> currentTitleText;
    Ref<UiText> targetTitleText;
    float fillTime = 0;
    /// For each basket.
    int particlePieceCreateCount = 0;
    float explodeYOffset = 0;
    /// The seconds that a piece takes for a turn.
    float rotationSpeed = 180;
    /// The seconds of the burst.
    float duration = 2;
    /// The range of the burst's width.
    Vec2 explodeYMinMaxRandomValues;
    /// The range of its height.
    Vec2 explodeXMinMaxRandomValues;
    Ease explodeEase = Ease::OutQuad;
    Ease moveProgressEase = Ease::OutQuad;

    void Inject(Injector& inject) override;
    void Initialize(int level, float fillAmount);
    void SetProgressFillImage(float fillAmount, Action<> fillCompleteAction);
    /// Each piece reports its share of one when it reaches the bar.
    void CreatePieces(Vec3 targetPos, const Action<float>& hoopPieceReachProgressAction);
    void SetUniformImageAndText(int level);

private:
    void OnDestroy() override;
    void SetProgressImages();
    void OnTeamChange() { SetProgressImages(); }
    void PlaceMarker(float fillAmount);

    Ref<IPlayerCareer> _playerCareer;
    Ref<ITeamManager> _teamManager;
    std::optional<ObjectPool> _objectPool;
};
