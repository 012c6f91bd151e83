/*
 * Looks up special characters by an index that may run past their list.
 */
#include "gameplay/data/special_character_data.h"

#include "foundation/utils/table_rows.h"
#include "progression/economy/value_lists.h"

SpecialCharacterData SpecialCharacterDataSo::GetData(int index) const {
    SpecialCharacterData data = LoopedRow(specialCharacters, index);
    // Uses the unwrapped index: with three characters, index 4 gives row 1 but power entry 4. Only
    // the copy is changed.
    data.Power = specialCharacterPowerList->GetItemWithIndexAfterListComplete(std::max(index, 0));
    return data;
}

int LevelEndCharactersDataSO::GetLoopedIndex(int index) const {
    // The check for an empty list avoids a division by zero.
    return LevelEndCharacters.empty() ? index : index % static_cast<int>(LevelEndCharacters.size());
}
