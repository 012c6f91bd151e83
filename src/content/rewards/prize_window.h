#pragma once

#include <string>
#include <vector>

#include "content/widgets/widgets.h"

class PopupUpgradeIndicator;

struct PrizeLook {
    std::string title;
    /// One line on what the prize does.
    std::string caption;
    Tone tone;
    /// How many stats it raises.
    int rows = 1;
};

/// A card that presents a prize, with room beneath it for a claim and a reject button.
struct PrizeWindow {
    SceneObject& window;
    /// The coloured field, 420 by 280, for the prize's picture.
    SceneObject& stage;
    UiText& caption;
    std::vector<Ref<PopupUpgradeIndicator>> rows;

    [[nodiscard]] static Place ClaimPlace() { return Place::Bottom(0, 116, 320, 92); }
    [[nodiscard]] static Place RejectPlace() { return Place::Bottom(0, 28, 240, 56); }
};

PrizeWindow AddPrizeWindow(SceneObject& popup, const PrizeLook& look);
/// The prize in the middle of the stage, in front of turning rays.
Image& AddPrizePicture(SceneObject& stage, const Place& place = Place::Center(0, 0, 320, 236));
