/*
 * Gives a shooter the looks and power of a special character. Its power is a sum that is worked
 * out again when the team's upgrade changes.
 */
#include "gameplay/squad/character_special.h"

#include <algorithm>

#include "engine/graphics/mesh_renderer.h"
#include "gameplay/data/special_character_data.h"

void CharacterSpecial::SetSpecialCharacter(const SpecialCharacterData& data, float power) {
    _recordPower = data.Power;
    AddUpPower(power);

    SetJerseyNumberText(data.JerseyNumber());
    // Covers the sleeve slots too, so the sleeve must go on afterwards or it would be painted
    // over.
    std::ranges::fill(bodyMeshRenderer->materials, data.BodyMaterial());
    SetClothes(data.ClothesMaterials());
    SetCharacterArmsSleeves(SleeveSlot, data.ArmsSleevesMaterial());
    SetBeard(data.HasBeard());
    SetHair(data.HasHair());
    SetBandana(data.HasBandana());

    hairMeshRenderer->mesh = data.hairMesh;
    hairMeshRenderer->materials = beardMeshRenderer->materials = {data.hairMaterial};
    bandanaMeshRenderer->materials = {data.ArmsSleevesMaterial()};
    for (const auto& shoe : shoesMeshRenderers) shoe->materials.at(0) = data.ArmsSleevesMaterial();
}

void CharacterSpecial::OnShooterPowerUpgraded() {
    CharacterBase::OnShooterPowerUpgraded();
    // The first shooter subscribed first, so its power is already up to date.
    AddUpPower(FirstShooter->AddPower);
}

// Assigns the whole sum, so repeated upgrades do not pile up: 3 of its own, 5 from the first
// shooter and 2 from the team give 10.
void CharacterSpecial::AddUpPower(float firstShooterPower) {
    SetPowerValue(_recordPower + firstShooterPower + TeamPower());
}
