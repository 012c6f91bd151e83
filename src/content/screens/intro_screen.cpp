/*
 * Draws the title picture with its loading bar, for the intro scene and again for the overlay that
 * covers the game scene. `BuildIntroScreen` adds the layers from back to front and returns the
 * bar's fill. `BuildLoadingOverlay` reuses it with the bar full and adds the loading text and its
 * dots.
 */
#include "content/screens/intro_screen.h"

#include "content/screens/settings_panel.h"
#include "content/screens/sort_orders.h"
#include "content/widgets/widgets.h"
#include "engine/scene/scene.h"
#include "screens/loading_panel.h"

namespace {

// Creating one loads all four sprites through the member initialisers.
struct TitleSprites {
    SpritePtr sky = LoadSprite("title/sky");
    SpritePtr cloud = LoadSprite("title/cloud");
    SpritePtr court = LoadSprite("title/court");
    SpritePtr logo = LoadSprite("title/logo");
};

}  // namespace

Image& BuildIntroScreen(SceneObject& parent) {
    const TitleSprites sprites;
    // The logo stays in the middle of the sky that the court leaves, however tall the screen is.
    const auto inSky = [](Vec2 offset, Vec2 size) { return Place::At({0.5f, 0.5f}, offset + Vec2(0, 150), size); };

    // Reaches 2 units past each edge and may be stretched, so no gap shows at any screen shape. It
    // also stops presses from reaching what lies beneath.
    Image& sky = AddImage(parent, "Sky", Place::Fill(-2), sprites.sky);
    sky.preserveAspect = false;
    sky.blocksPointer = true;
    AddSunburst(parent, inSky({0, 20}, Vec2(860)), Colors::White.WithAlpha(0.5f));
    AddImage(parent, "Cloud", Place::TopLeft(56, 74, 170, 76), sprites.cloud, Colors::White.WithAlpha(0.9f));
    AddImage(parent, "Cloud", Place::TopRight(30, 170, 130, 58), sprites.cloud, Colors::White.WithAlpha(0.8f));
    AddImage(parent, "Cloud", Place::BottomRight(196, 356, 96, 43), sprites.cloud);
    AddImage(parent, "Court", Place::Bottom(0, 208, 546, 425), sprites.court);
    AddImage(parent, "Logo", inSky({0, -10}, {500, 500}), sprites.logo);

    // 8 larger than the bar both ways with the same middle, which leaves a white rim of 4 all
    // round.
    AddPill(parent, "BarRim", Place::Bottom(0, 76, 388, 42), Colors::White);
    Image& bar = AddFillBar(parent, "Bar", Place::Bottom(0, 76, 380, 34));
    // The returned image is the fill; the trough behind it is its parent.
    bar.Object().Parent()->Get<Image>()->color = Palette::Ink;
    return bar;
}

void BuildLoadingOverlay(Scene& scene) {
    SceneObject& overlay = MakeCanvas(scene.Add("LoadingOverlay"), SortOrder::Title).Object();
    overlay.SetActive(false);
    BuildIntroScreen(overlay).fillAmount = 1;

    auto& panel = overlay.Add<LoadingPanel>();
    panel.dotInterval = 0.25f;
    panel.canvasObject = overlay;
    // Collected after the picture is built. An image added below this line would be missing from
    // the list.
    panel.images = overlay.GetAllInChildren<Image>();
    // Right-aligned and ending at -48 + 100 = 52, while the dots start at 94 - 40 = 54. The word
    // therefore stays still as the dots change.
    panel.loadingText = AddText(overlay, "Loading", Place::Bottom(-48, 124, 200, 44), "Loading", Outlined(30).Right());
    panel.dotText = AddText(overlay, "Dots", Place::Bottom(94, 124, 80, 44), "", Outlined(30).Left());
}

void LoadScreenContent() {
    LoadWidgetContent();
    LoadSettingsContent();
    // Made only to load the sprites, then dropped.
    TitleSprites{};
}
