/*
 * Adds relative steps up into world points and plays them as one linear tween, which a trigger
 * starts when the player's collider enters it.
 */
#include "gameplay/squad/path_movement.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "foundation/utils/names.h"

void PathMovement::DoPathMovement() {
    if (!hasPath || wayPoints.empty()) return;

    std::vector<Vec3> points;
    Vec3 point = Object().Position();

    for (const Vec3& step : wayPoints) {
        _totalDistance += step.z;
        point += step;
        points.push_back(point);
    }
    // Only z counts: steps with z of 15 and 5 make 20, so the path takes 20 / 10 = 2 seconds.
    _speed = _totalDistance / Duration;
    _doPathSequence = Tweens::NewSequence(this);
    _doPathSequence.Append(Tweens::Path(this, Object(), std::move(points), _speed).SetEase(Ease::Linear));
}

void PathMovement::StopPathMovement() {
    // Keeps a trigger crossed later from starting the path after all.
    hasPath = false;
    _doPathSequence.Kill();
}

void PlayerTrigger::OnTriggerEnter(Collider& other) {
    if (other.Object().tag != TagNames::PLAYER) return;
    // The hoop may have been broken, and be gone, before the squad gets here.
    if (hoopEntity) hoopEntity->DoPathMovement();
    Object().SetActive(false);
}
