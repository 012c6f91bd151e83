#include "content/levels/level_builder.h"

#include <variant>

#include "content/environment/court.h"
#include "content/levels/level_plan.h"
#include "content/track/finish_models.h"
#include "content/track/track_pieces.h"

void BuildLevel(SceneObject& root, const LevelPlan& plan) {
    const float length = plan.finish + LevelEndZoneLength();
    BuildCourt(root, length, plan.scenery);
    AddConveyor(root, length);
    for (const PiecePlan& piece : plan.pieces) {
        std::visit([&root](const auto& placement) { AddPiece(root, placement); }, piece);
    }
    AddFinishLine(root, plan.finish);
    AddLevelEndZone(root, plan.finish);
}
