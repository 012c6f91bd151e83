#pragma once

#include "content/models/athlete.h"
#include "engine/graphics/texture.h"

/// The athlete's head and shoulders on a round badge in shades of `backdrop`.
SpritePtr Portrait(const AthleteLook& look, Color backdrop);
