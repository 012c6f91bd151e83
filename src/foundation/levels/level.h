#pragma once

#include <string>

#include "engine/scene/object_template.h"
#include "foundation/utils/serializable_dictionary.h"

/// A playable level, registered as a resource.
struct Level {
    /// Builds all of the level's objects.
    ObjectTemplate levelPrefab;
};

/// From the rows 1 to N to the resource paths of their `Level`s.
using LevelPathTable = Tamvel::Utils::SerializableDictionary<int, std::string>;
