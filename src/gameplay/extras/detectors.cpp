/*
 * Filters trigger contacts by tag and passes the matching ones to callbacks that the owner sets.
 * Contacts with other tags are dropped without notice.
 */
#include "gameplay/extras/detectors.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/utils/names.h"

void Detector::UpdateSizeDetector(Vec3 size, Vec3 center) {
    detectorCollider->size = size;
    detectorCollider->center = center;
}

void CollectableDetector::OnTriggerEnter(Collider& other) {
    if (other.Object().tag == TagNames::COLLECTABLE) ContactCollectableAction(other.Object());
}

void ObstacleDetector::OnTriggerEnter(Collider& other) {
    if (other.Object().tag == TagNames::OBSTACLE) ContactObstacleAction(other.Object());
}

void PlayerRoadDetector::OnTriggerEnter(Collider& other) {
    if (other.Object().tag != TagNames::ROAD) return;
    // A road 6 wide at x = 2 reports 3 and 2, from which the listener can work out the edges at -1
    // and 5.
    NewRoadContactAction(other.WorldBounds().Size().x / 2, other.Object().Position().x);
}

void TriggerHandler::Enable() {
    Object().SetActive(true);
}

void TriggerHandler::Disable() {
    Object().SetActive(false);
}

void TriggerHandler::OnTriggerEnter(Collider& other) {
    if (other.Object().tag == tagName) OnTriggered(other.Object());
}
