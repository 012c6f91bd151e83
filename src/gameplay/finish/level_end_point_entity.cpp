/*
 * Works out the value of a level-end plate and pays its bonus when a player crosses it.
 * SetPointValue runs on Initialize, on each point update and when a team is selected; it derives
 * the value from the shared starting point and the plate's index, then looks for a bonus. The
 * result decides whether the collider and confetti are on, and the trigger sends the stored bonus
 * out as a signal.
 */
#include "gameplay/finish/level_end_point_entity.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/graphics/particle_effect.h"
#include "engine/graphics/world_text.h"
#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/utils/names.h"
#include "gameplay/finish/i_level_end_point_setter.h"
#include "gameplay/finish/level_end_point_collected_signal.h"
#include "progression/career/i_player_career.h"

namespace {
struct Bonus {
    float pointValue;
    int places;
};
constexpr Bonus bonusDictionary[] = {{1.5f, 1}, {5, 2}, {9, 3}, {14, 4}, {20, 5}};
}  // namespace

float LevelEndPointEntity::PointValueOf(float startingPoint, int index) {
    // From a starting point of 1.2, index 3 gives 1.5. The rounding removes float drift, without
    // which the exact comparison in BonusOf could miss a bonus.
    return RoundToOneDecimal(startingPoint + static_cast<float>(index) * 0.1f);
}

std::optional<int> LevelEndPointEntity::BonusOf(float pointValue, int index) {
    for (const Bonus& bonus : bonusDictionary) {
        // The table is tried before the first-plate rule, so a first plate at exactly 5 gives 2
        // places, while one at 6.3 falls through and gives 1.
        if (pointValue == bonus.pointValue) return bonus.places;
    }
    // A first plate that starts past a bonus gives the smallest one.
    if (index == 0 && pointValue >= bonusDictionary[0].pointValue) return bonusDictionary[0].places;
    return std::nullopt;
}

void LevelEndPointEntity::Inject(Injector& inject) {
    inject(_signalBus, _playerCareer, _levelEndPointSetter);
}

void LevelEndPointEntity::Initialize(int index) {
    _playerCareer->OnTeamSelected().Add(this, &LevelEndPointEntity::OnTeamSelected);
    _triggerCollider = Object().Get<Collider>();
    _index = index;
    // SetPointValue reads the index and the collider, so both are set before this call.
    SetPointValue();
    _levelEndPointSetter->OnPointUpdated().Add(this, &LevelEndPointEntity::SetPointValue);
}

void LevelEndPointEntity::OnDisable() {
    if (_levelEndPointSetter) _levelEndPointSetter->OnPointUpdated().Remove(this);
}

void LevelEndPointEntity::SetPointValue() {
    Object().SetActive(_playerCareer->IsCareerTrainingCompleted());
    _pointValue = PointValueOf(_levelEndPointSetter->LevelEndStartingPoint(), _index);
    if (const auto bonus = BonusOf(_pointValue, _index)) {
        _actualIncrementalValue = *bonus;
        SetInnerObjects(true);
    } else if (_index == 0) {
        // The first plate leaves its collider and confetti as they are here; a crossing would then
        // report 0 places.
        _actualIncrementalValue = 0;
    } else {
        SetInnerObjects(false);
    }
    pointText->text = NumberText::General(_pointValue);
}

void LevelEndPointEntity::SetInnerObjects(bool active) {
    confettiParticle->Object().SetActive(active);
    _triggerCollider->SetEnabled(active);
}

void LevelEndPointEntity::OnTriggerEnter(Collider& other) {
    if (other.Object().tag != TagNames::PLAYER) return;
    // Off before the signal goes out, so that several colliders tagged as player don't collect the
    // same bonus in turn. A later SetPointValue can switch it on again.
    _triggerCollider->SetEnabled(false);
    confettiParticle->Play();
    Log::Info(std::to_string(_actualIncrementalValue));
    _signalBus->Fire(LevelEndPointCollectedSignal{static_cast<float>(_actualIncrementalValue)});
}
