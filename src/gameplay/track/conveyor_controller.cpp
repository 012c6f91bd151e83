/*
 * Scrolls the conveyor materials by frame time while sliding is switched on.
 */
#include "gameplay/track/conveyor_controller.h"

#include "engine/scene/time.h"

void ConveyorController::Update() {
    if (!_canSlide) return;
    for (const auto& material : conveyorMaterials) material->offset.y += speed * Time::Delta();
}
