/*
 * Hands colour and time straight to the renderer, and switches the whole object rather than the
 * trail alone.
 */
#include "gameplay/squad/trail_entity.h"

#include "engine/graphics/trail_renderer.h"
#include "engine/scene/scene_object.h"

void TrailEntity::SetTrailColor(Color newColor) {
    trail->startColor = trail->endColor = newColor;
}

void TrailEntity::SetTrailTime(float time) {
    trail->time = time;
}

void TrailEntity::DisableTrail(bool status) {
    Object().SetActive(status);
}
