/*
 * Finds the jersey texture for an id; an empty list throws.
 */
#include "gameplay/data/character_visual_data_so.h"

#include "foundation/utils/table_rows.h"

TexturePtr CharacterVisualDataSo::GetClothesTexture(int clothesId) const {
    return LoopedRow(formTexture, clothesId);
}
