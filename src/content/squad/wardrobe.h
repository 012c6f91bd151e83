#pragma once

#include <memory>

#include "content/models/athlete.h"

struct CharacterVisualDataSo;

/// The player's own shooter, in the training kit.
AthleteLook RookieLook();

/// The training kit, every team's kit, and the jersey patterns of the character levels.
std::shared_ptr<const CharacterVisualDataSo> CharacterVisuals();
