/*
 * Fits a UI rectangle to the part of the screen that is free of cut-outs. `Refresh` asks
 * `GetSafeArea` for the area in pixels, either the screen's own or a simulated device's, and does
 * nothing more if area, size and orientation are as before. Otherwise `ApplySafeArea` turns the
 * pixels into anchors between 0 and 1. Nothing here calls `Refresh` again after creation, so later
 * changes show only when other code does.
 */
#include "foundation/utils/safe_area.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace Tamvel::Utils {
namespace {

/// A device's safe area as fractions of its screen: upright, then on its side.
using NormalizedSafeAreas = std::array<Rect, 2>;

constexpr NormalizedSafeAreas NSA_iPhoneX{{{0, 0.0418719f, 1, 0.903941f}, {0.0541872f, 0.056f, 0.891626f, 0.944f}}};
constexpr NormalizedSafeAreas NSA_iPhoneXsMax{
    {{0, 0.0379464f, 1, 0.912946f}, {0.0491071f, 0.0507246f, 0.901786f, 0.949275f}}};
// The two Pixel entries agree when upright and differ on their side: this one leaves the strip
// free at the right end, the next one at the left.
constexpr NormalizedSafeAreas NSA_Pixel3XL_LSL{{{0, 0, 1, 0.94223f}, {0, 0, 0.94223f, 1}}};
constexpr NormalizedSafeAreas NSA_Pixel3XL_LSR{{{0, 0, 1, 0.94223f}, {0.0577703f, 0, 0.94223f, 1}}};

const NormalizedSafeAreas* AreasOf(SafeArea::SimDevice device) {
    switch (device) {
        case SafeArea::SimDevice::None: break;
        case SafeArea::SimDevice::iPhoneX: return &NSA_iPhoneX;
        case SafeArea::SimDevice::iPhoneXsMax: return &NSA_iPhoneXsMax;
        case SafeArea::SimDevice::Pixel3XL_LSL: return &NSA_Pixel3XL_LSL;
        case SafeArea::SimDevice::Pixel3XL_LSR: return &NSA_Pixel3XL_LSR;
    }
    // Null stands for no simulation, and sends `GetSafeArea` to the real screen.
    return nullptr;
}

Vec2i ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

}  // namespace

SafeArea::SimDevice& SafeArea::Sim() {
    return ProcessWide<SimDevice>();
}

void SafeArea::OnCreate() {
    Panel = Object().Get<UiRect>();
    if (!Panel) {
        Log::Error("Cannot apply the safe area: there is no UI rectangle on " + Object().name);
        Object().Destroy();
        return;
    }
    Refresh();
}

void SafeArea::Refresh() {
    if (!Panel) return;
    const Rect area = GetSafeArea();
    // `ConformX` and `ConformY` are not compared, so after changing one, call `ApplySafeArea`
    // directly.
    if (area == LastSafeArea && ScreenSize() == LastScreenSize && Screen::Orientation() == LastOrientation) return;
    LastScreenSize = ScreenSize();
    LastOrientation = Screen::Orientation();
    ApplySafeArea(area);
}

Rect SafeArea::GetSafeArea() {
    const NormalizedSafeAreas* simulated = AreasOf(Sim());
    if (!simulated) return Screen::SafeArea();
    const Vec2 screen = ScreenSize();
    // A square screen counts as lying on its side.
    const Rect& area = (*simulated)[screen.y > screen.x ? 0 : 1];
    // On a simulated upright iPhoneX of 1000 by 2000 pixels, y is 0.0418719 * 2000, about 84, and
    // the height about 1808.
    return {area.x * screen.x, area.y * screen.y, area.width * screen.x, area.height * screen.y};
}

void SafeArea::ApplySafeArea(Rect r) {
    // Stored before the axes are widened below, since `Refresh` compares it with the unwidened
    // area.
    LastSafeArea = r;
    const Vec2 screen = ScreenSize();
    if (!ConformX) r = {0, r.y, screen.x, r.height};
    if (!ConformY) r = {r.x, 0, r.width, screen.y};

    // Keeps the divisions from a zero size, for which the anchors stay as they were.
    if (screen.x >= 1 && screen.y >= 1) {
        const Vec2 min = r.Min() / screen;
        const Vec2 max = r.Max() / screen;
        if (min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0) Panel->SetAnchors(min, max);
    }
    if (Logging) {
        Log::Info(fmt::format("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                              Object().name, r.x, r.y, r.width, r.height, screen.x, screen.y));
    }
}

}  // namespace Tamvel::Utils
