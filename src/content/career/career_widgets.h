#pragma once

#include <string>

#include "content/widgets/widgets.h"

enum class CareerArt { Badge, Podium, Growth, Hoop, Transfer, Briefcase, Tag, TransferSheet, TeamSheet, ManagerSheet };

SpritePtr CareerSprite(CareerArt art);
void LoadCareerSprites();

/// Gives `card` its `BuyButtonView`, with a button of that name and the plate that replaces it at the maximum.
void AddBuyButton(SceneObject& card, std::string name, const Place& place);
