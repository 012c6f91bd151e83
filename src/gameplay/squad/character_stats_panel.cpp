/*
 * Writes the current title and three stat lines, each pairing the present value with the next
 * level's.
 */
#include "gameplay/squad/character_stats_panel.h"

#include "engine/core/number_text.h"
#include "engine/ui/graphic.h"
#include "gameplay/data/character_label_stats_data.h"

void CharacterStatsPanel::SetPanelValues(const CharacterLabelStatsData& currentLabelData,
                                         const CharacterLabelStatsData& targetLabelData) {
    titleNameText->text = currentLabelData.name;
    SetStatText(*speedValueText, currentLabelData.speed, targetLabelData.speed);
    SetStatText(*distanceValueText, currentLabelData.distance, targetLabelData.distance);
    SetStatText(*tripleValueText, currentLabelData.triplePercentage, targetLabelData.triplePercentage);
}

// Reads like "12 > 15" with the second number in green. The colour is a tag inside the string, so
// the text element has to interpret rich text.
void CharacterStatsPanel::SetStatText(UiText& targetText, float currentValue, float targetValue) {
    targetText.text =
        NumberText::General(currentValue) + " > <color=green>" + NumberText::General(targetValue) + "</color>";
}
