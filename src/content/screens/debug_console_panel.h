#pragma once

#include "engine/scene/object_template.h"

/// A canvas of its own with a `DebugConsolePanel` on it.
ObjectTemplate DebugConsoleTemplate();
