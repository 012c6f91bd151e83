#pragma once

#include "engine/scene/object_template.h"

/// A `CharacterDefault`.
ObjectTemplate DefaultShooterTemplate();
/// A `CharacterSpecial`, dressed once it knows who it is.
ObjectTemplate SpecialShooterTemplate();
