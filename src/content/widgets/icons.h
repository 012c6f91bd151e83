#pragma once

#include "engine/graphics/texture.h"

/// The pictures that many screens share. All are square; the glyphs from `Gear` on are white, to be tinted.
enum class Icon {
    Coin,
    /// A wad of notes.
    Cash,
    Video,
    SkipIt,
    /// It points up; the fingertip is at the top, a little left of the middle.
    Hand,
    Lock,
    Basketball,
    Jersey,
    Trophy,
    Star,
    Gear,
    /// It points right.
    Arrow,
    Play,
    Close,
    Sound,
    Music,
    Vibration,
    Shield
};

SpritePtr IconSprite(Icon icon);

// White shapes, to be tinted.

/// Nine-sliced, with corners of that radius.
SpritePtr RoundedSprite(float radius);
/// The same, a little darker towards the bottom.
SpritePtr ShadedSprite(float radius);
SpritePtr CircleSprite();
SpritePtr GlowSprite();
SpritePtr SunburstSprite();
/// The left one.
SpritePtr RibbonEndSprite();

/// Reads every sprite of the kit, so that a missing one stops the start.
void LoadWidgetContent();
