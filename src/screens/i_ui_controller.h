#pragma once

#include <string>

#include "engine/graphics/texture.h"

/// What the economy and the career write to the HUD.
class IUIController {
public:
    virtual ~IUIController() = default;

    virtual void SetCurrencyText(float amount) = 0;
    virtual void UpdateSkipIt(int count) = 0;
    virtual void SetNetWorthText(float netWorth) = 0;
    virtual void SetLeagueNameText(const std::string& leagueName) = 0;
    virtual void SetTeamNameAndImage(const std::string& teamName, SpritePtr image) = 0;
    /// Announces the team in place of the stats panel.
    virtual void SetTeamInformerText(const std::string& teamName, const std::string& leagueName) = 0;
};
