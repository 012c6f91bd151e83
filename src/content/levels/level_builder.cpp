/*
 * Turns a checked level plan into scene objects under one root. The court and conveyor run past
 * the finish by the length of the end zone.
 */
#include "content/levels/level_builder.h"

#include <variant>

#include "content/environment/court.h"
#include "content/levels/level_plan.h"
#include "content/track/finish_models.h"
#include "content/track/track_kit.h"
#include "content/track/track_pieces.h"

void BuildLevel(SceneObject& root, const LevelPlan& plan) {
    const float length = plan.finish + LevelEndZoneLength();
    BuildCourt(root, length, plan.scenery);
    AddConveyor(root, length);
    for (const PiecePlan& piece : plan.pieces) {
        // Remembers where this piece's children begin. If the root has 5 and the piece adds 2, the
        // loop below passes 5 and 6 to GiveWay.
        const std::size_t first = root.Children().size();
        std::visit([&root](const auto& placement) { AddPiece(root, placement); }, piece);
        // A zone is mostly floor: only its boom, which its builder names, is in the way.
        if (std::holds_alternative<ZonePlan>(piece)) continue;
        for (std::size_t i = first; i < root.Children().size(); ++i) GiveWay(*root.Children()[i]);
    }
    AddFinishLine(root, plan.finish);
    AddLevelEndZone(root, plan.finish);
}
