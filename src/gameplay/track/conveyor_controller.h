#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

/// Scrolls the conveyor's texture while the run lasts.
class ConveyorController final : public Component {
public:
    /// Texture units a second.
    float speed = 1;
    std::vector<std::shared_ptr<Material>> conveyorMaterials;

    void OnBallThrowStart() { SetCanSlide(true); }
    void OnBallThrowEnd() { SetCanSlide(false); }
    void SetCanSlide(bool status) { _canSlide = status; }

    void Update() override;

private:
    bool _canSlide = false;
};
