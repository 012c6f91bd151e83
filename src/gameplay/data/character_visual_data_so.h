#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/material.h"

enum class TeamId;

/// What the player's own shooters wear.
struct CharacterVisualDataSo {
    /// There are hundreds of teams, so a kit is made when it is first asked for.
    std::function<Materials(TeamId)> defaultClothesMaterials;
    Materials trainingClothes;
    /// The jersey's pattern, by character level.
    std::vector<TexturePtr> formTexture;

    [[nodiscard]] Materials GetDefaultClothesMaterials(TeamId teamId) const { return defaultClothesMaterials(teamId); }
    [[nodiscard]] const Materials& GetTrainingClothes() const { return trainingClothes; }
    /// Levels past the list start it again.
    [[nodiscard]] TexturePtr GetClothesTexture(int clothesId) const;
};
