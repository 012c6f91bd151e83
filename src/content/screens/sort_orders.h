#pragma once

/// The canvases that lie above the game's own screens, from the bottom up.
namespace SortOrder {
inline constexpr int Banner = 5;
/// The intro and the loading overlay.
inline constexpr int Title = 10;
inline constexpr int Privacy = 20;
inline constexpr int DebugConsole = 30;
inline constexpr int Advert = 40;
}  // namespace SortOrder
