#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "gameplay/data/character_label_stats_data.h"

class IFloorDataProvider;
class ISneakerDataProvider;
class ITeamUpgrade;
struct CharacterUpgradeDataSo;

/// Works out the stats shown for any character level, however far past the table, with the player's bonuses.
class CharacterDataCalculator final : public Component {
public:
    std::shared_ptr<const CharacterUpgradeDataSo> characterUpgradeDataSo;

    void Inject(Injector& inject) override;
    void Initialize(float labelIncrementAfterLastCharacter);
    [[nodiscard]] CharacterLabelStatsData GetCharacterStatsData(int index) const;

private:
    Ref<ISneakerDataProvider> _sneakerDataProvider;
    Ref<IFloorDataProvider> _floorDataProvider;
    Ref<ITeamUpgrade> _teamUpgrade;
    float _labelIncrementAfterLastCharacter = 0;
};
