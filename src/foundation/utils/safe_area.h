#pragma once

#include "engine/core/math.h"
#include "engine/host/screen.h"
#include "engine/scene/component.h"

class UiRect;

namespace Tamvel::Utils {

/// Keeps its object's full-screen rectangle clear of notches and rounded corners.
class SafeArea final : public Component {
public:
    enum class SimDevice { None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR };

    /// For trying a layout on a desktop: every safe area pretends to be this device's.
    static SimDevice& Sim();

    bool ConformX = true;
    bool ConformY = true;
    bool Logging = false;

    /// Fits the rectangle again if the safe area, the screen's size or its orientation has changed.
    void Refresh();
    [[nodiscard]] static Rect GetSafeArea();
    void ApplySafeArea(Rect r);

private:
    void OnCreate() override;

    Ref<UiRect> Panel;
    Rect LastSafeArea;
    Vec2i LastScreenSize;
    ScreenOrientation LastOrientation = ScreenOrientation::AutoRotation;
};

}  // namespace Tamvel::Utils
