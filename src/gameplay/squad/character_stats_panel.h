#pragma once

#include "engine/scene/component.h"

class UiText;
struct CharacterLabelStatsData;

/// Shows the squad's title, and each stat beside what the next level makes of it.
class CharacterStatsPanel final : public Component {
public:
    Ref<UiText> titleNameText;
    Ref<UiText> speedValueText;
    Ref<UiText> distanceValueText;
    Ref<UiText> tripleValueText;

    void Initialize() {}
    void SetPanelValues(const CharacterLabelStatsData& currentLabelData,
                        const CharacterLabelStatsData& targetLabelData);

private:
    static void SetStatText(UiText& targetText, float currentValue, float targetValue);
};
