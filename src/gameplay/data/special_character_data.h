#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/object_template.h"

struct FloatListSo;

/// A star who waits at the end of the track, and joins the squad once claimed.
struct SpecialCharacterData {
    std::string characterName;
    int jerseyNumber = 0;
    MaterialPtr bodyMaterial;
    MaterialPtr armsSleevesMaterial;
    Materials clothesMaterials;
    bool hasBeard = false;
    bool hasBandana = false;
    bool hasHair = false;
    MeshPtr hairMesh;
    /// The beard's too. The bandana and the sneakers match the sleeve.
    MaterialPtr hairMaterial;
    /// The figure in the level-end zone. It stands on its origin and faces the oncoming squad.
    ObjectTemplate levelEndPrefab;
    SpritePtr levelEndObjectSprite;
    /// Follows the claim index that the record was looked up with.
    float Power = 0;

    [[nodiscard]] const std::string& CharacterName() const { return characterName; }
    [[nodiscard]] int JerseyNumber() const { return jerseyNumber; }
    [[nodiscard]] const MaterialPtr& BodyMaterial() const { return bodyMaterial; }
    [[nodiscard]] const Materials& ClothesMaterials() const { return clothesMaterials; }
    [[nodiscard]] const MaterialPtr& ArmsSleevesMaterial() const { return armsSleevesMaterial; }
    [[nodiscard]] const ObjectTemplate& LevelEndPrefab() const { return levelEndPrefab; }
    [[nodiscard]] const SpritePtr& LevelEndObjectSprite() const { return levelEndObjectSprite; }
    [[nodiscard]] bool HasBeard() const { return hasBeard; }
    [[nodiscard]] bool HasBandana() const { return hasBandana; }
    [[nodiscard]] bool HasHair() const { return hasHair; }
};

/// The special players in the order of their claiming. The players come round again; their power keeps rising.
struct SpecialCharacterDataSo {
    std::vector<SpecialCharacterData> specialCharacters;
    std::shared_ptr<const FloatListSo> specialCharacterPowerList;

    [[nodiscard]] SpecialCharacterData GetData(int index) const;
    [[nodiscard]] int CharacterCount() const { return static_cast<int>(specialCharacters.size()); }
};

enum class CharacterType { Default, ZorekMaive, DaxelFirro, BrennokTal, CorvinRask, JuvoPellan, NilaxArvo, EmrosTolle };

struct LevelEndCharacterData {
    ObjectTemplate LevelEndCharacter;
    SpritePtr LevelEndCharacterImage;
    CharacterType characterType = CharacterType::Default;
};

/// A looping list of level-end figures.
struct LevelEndCharactersDataSO {
    std::vector<LevelEndCharacterData> LevelEndCharacters;

    [[nodiscard]] int GetLoopedIndex(int index) const;
};
