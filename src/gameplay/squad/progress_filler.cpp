/*
 * Shows the progress towards the next level as a bar with a marker, two titles and two uniform
 * images. Initialize sets the starting state, creates the pool that CreatePieces draws from, and
 * listens for a change of team until OnDestroy. CreatePieces spreads a ring of pieces around a
 * point and gives each the callback through which it reports its share. SetProgressFillImage then
 * animates the bar to the amount it is given.
 */
#include "gameplay/squad/progress_filler.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/graphics/particle_effect.h"
#include "engine/injection/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"
#include "gameplay/data/character_level_data.h"
#include "gameplay/squad/hoop_particle_piece_entity.h"
#include "progression/career/i_player_career.h"
#include "progression/career/i_team_manager.h"
#include "progression/career/team.h"

namespace {
constexpr int BurstsInThePool = 20;
constexpr int PoolRefill = 10;
}  // namespace

void ProgressFiller::Inject(Injector& inject) {
    inject(_playerCareer, _teamManager);
}

void ProgressFiller::Initialize(int level, float fillAmount) {
    // A bar that is full or more starts empty, so 0.4 stays 0.4 but 1 becomes 0.
    fillImage->fillAmount = fillAmount < 1 ? fillAmount : 0;
    PlaceMarker(fillImage->fillAmount);
    // Sized for twenty bursts: with 8 pieces each, the pool starts at 160.
    _objectPool.emplace(hoopParticlePieceEntityPrefab, particlePieceCreateCount * BurstsInThePool,
                        std::make_shared<HoopParticlePieceData>(), PoolRefill, Object());
    SetUniformImageAndText(level);
    _playerCareer->OnTeamSelected().Add(this, &ProgressFiller::OnTeamChange);
}

void ProgressFiller::OnDestroy() {
    if (_playerCareer) _playerCareer->OnTeamSelected().Remove(this);
}

void ProgressFiller::SetProgressFillImage(float fillAmount, Action<> fillCompleteAction) {
    Tweens::FillAmount(this, *fillImage, fillAmount, fillTime)
        .SetEase(Ease::Linear)
        .OnComplete([this, fillAmount, done = std::move(fillCompleteAction)] {
            // The marker stays put while the bar fills and moves once at the end, before the
            // callback, which may therefore set the bar anew.
            PlaceMarker(fillAmount);
            done();
            progressParticle->Play();
        });
}

void ProgressFiller::PlaceMarker(float fillAmount) {
    // A half-full bar puts the marker at 59.25.
    progressMoveTransform->SetLocalPosition({0, Lerp(0, MaximumProgressPosition, fillAmount), 0});
}

void ProgressFiller::CreatePieces(Vec3 targetPos, const Action<float>& hoopPieceReachProgressAction) {
    const Vec3 center = targetPos + Axis::Up * explodeYOffset;
    const auto count = static_cast<float>(particlePieceCreateCount);
    for (int i = 0; i < particlePieceCreateCount; ++i) {
        auto& piece = _objectPool.value().GetEntity<HoopParticlePieceEntity>();
        const float width = Random::Global().Range(explodeYMinMaxRandomValues.x, explodeYMinMaxRandomValues.y);
        const float height = Random::Global().Range(explodeXMinMaxRandomValues.x, explodeXMinMaxRandomValues.y);
        // Spaces the pieces evenly around the circle: 8 pieces stand 45 degrees apart, and the
        // third, at 90, goes straight up.
        const float angle = glm::radians(360 / count * static_cast<float>(i));
        piece.Object().SetPosition(center);
        // The shares of one burst add up to one: 8 pieces report 0.125 each.
        piece.Show(center + Vec3(std::cos(angle) * width, std::sin(angle) * height, 0), duration, rotationSpeed,
                   hoopPieceReachProgressAction, 1 / count, progressMoveTransform, explodeEase, moveProgressEase);
    }
}

void ProgressFiller::SetUniformImageAndText(int level) {
    currentTitleText->text = characterProgressDataSo->GetProgressData(level).Title();
    targetTitleText->text = characterProgressDataSo->GetProgressData(level + 1).Title();
    SetProgressImages();
}

void ProgressFiller::SetProgressImages() {
    // Until the career training is completed the images stay as they are, and no team is looked
    // up.
    if (!_playerCareer->IsCareerTrainingCompleted()) return;
    const Team* team = _teamManager->GetTeamByTeamId(_playerCareer->PlayerTeam()->GetTeamData().id);
    currentUniformImage->sprite = targetUniformImage->sprite = team->GetTeamData().progressIcon;
}
