/*
 * Builds a ScreenLayout for the moment and reads from it the images and texts to draw, the texts a
 * player can read, and the buttons a press would reach. Collect, VisibleTexts and ReachableButtons
 * make their own layout and drop it on return, so they share no state and see the scene as it is
 * at the call. ProcessPointer and Update pass the work on to the pointer router and the canvases.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <array>

#include "engine/core/process_state.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/live_components.h"
#include "engine/host/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/screen_layout.h"

namespace {

bool HasArea(const Rect& rect) {
    return rect.width > 0 && rect.height > 0;
}

Color ShownColor(const Graphic& graphic) {
    return graphic.color * graphic.CurrentTint();
}

std::string WithoutMarkup(std::string text) {
    for (const char* tag : {"<b>", "</b>", "<color=", "</color>"}) {
        // After an erase the search resumes at the same place, so a tag that follows directly is
        // found too. An opening colour tag is matched by its start and erased up to the next '>',
        // whatever value it carries. One without a closing '>' ends the search for that tag and
        // stays in the text.
        for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) {
            const auto end = text.find('>', at);
            if (end == std::string::npos) break;
            text.erase(at, end - at + 1);
        }
    }
    return text;
}

/// What a player can read of it; empty for anything else.
std::string ReadableText(const PlacedGraphic& placed) {
    const auto* text = dynamic_cast<const UiText*>(placed.graphic);
    if (!text || ShownColor(*text).a <= 0 || !HasArea(placed.VisibleBox())) return {};
    return WithoutMarkup(text->text);
}

/// A pixel of `placed` at which a press goes to `button`, as near to its middle as may be.
std::optional<Vec2> FindPressPoint(const ScreenLayout& layout, const PlacedGraphic& placed, Ref<Button> button) {
    constexpr std::array Fractions{0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.2f, 0.8f, 0.1f, 0.9f};
    const Rect box = placed.VisibleBox();
    if (box.width < 2 || box.height < 2) return std::nullopt;
    // Columns are tried from the middle outwards, each at nine heights before the next, so at most
    // 81 pixels are probed. In a box 100 wide that starts at 0, the columns begin at 50, 40 and
    // 60.
    for (const float across : Fractions) {
        for (const float up : Fractions) {
            const Vec2 pixel = box.Min() + box.Size() * Vec2(across, up);
            if (PointerRouter::ButtonOf(layout.ObjectAt(pixel)) == button) return pixel;
        }
    }
    return std::nullopt;
}

// Takes the smaller of the two scales so that nothing sticks out: proportions of 50 by 50 in a
// rectangle of 200 by 100 give scales of 4 and 2, hence a result of 100 by 100 with 50 left free
// on either side. Both proportions must be above zero.
Rect FitInside(const Rect& rect, Vec2 proportions) {
    const Vec2 size = proportions * std::min(rect.width / proportions.x, rect.height / proportions.y);
    const Vec2 corner = rect.Center() - size / 2.f;
    return {corner.x, corner.y, size.x, size.y};
}

/// The screen around `hole`.
std::array<Rect, 4> Surroundings(const Rect& hole) {
    const Vec2 screen = Screen::Size();
    const Vec2 far = hole.Max();
    return {Rect{0, 0, screen.x, hole.y}, Rect{0, far.y, screen.x, screen.y - far.y},
            Rect{0, hole.y, hole.x, hole.height}, Rect{far.x, hole.y, screen.x - far.x, hole.height}};
}

void CollectImage(const Image& image, const PlacedGraphic& placed, DrawList& list) {
    const float fill = Clamp01(image.fillAmount);
    if (fill <= 0) return;
    const Rect visible = image.fill == Image::Fill::LeftToRight ? Rect{0, 0, fill, 1} : Rect{0, 0, 1, fill};
    const Rect rect = image.preserveAspect && image.sprite ? FitInside(placed.rect, image.sprite->size) : placed.rect;
    const auto add = [&](std::optional<Rect> clip) {
        const ScreenImage content{image.sprite, image.borderScale, visible};
        list.screen.push_back({content, rect, placed.toScreen, ShownColor(image), clip});
    };

    // With this stencil comparison a masked image is drawn outside the mask rather than inside it,
    // so it is added once for each strip around the clip that has an area. One image can thus give
    // up to four entries in the list.
    if (placed.clip && image.MaterialForRendering().stencilComparison == UiMaterial::StencilNotEqual) {
        for (const Rect& part : Surroundings(*placed.clip)) {
            if (HasArea(part)) add(part);
        }
    } else if (HasArea(placed.VisibleBox())) {
        add(placed.clip);
    }
}

void CollectText(const UiText& text, const PlacedGraphic& placed, DrawList& list) {
    if (text.text.empty() || (placed.clip && !HasArea(placed.VisibleBox()))) return;
    const ScreenText content{text.text, text.style};
    list.screen.push_back({content, placed.rect, placed.toScreen, ShownColor(text), placed.clip});
}

}  // namespace

namespace Ui {

std::vector<ReachableButton> ReachableButtons() {
    const ScreenLayout layout;
    std::vector<ReachableButton> found;
    const auto entryOf = [&found](Ref<Button> button) {
        return std::ranges::find_if(found, [&](const ReachableButton& entry) { return entry.button == button; });
    };

    for (const PlacedGraphic& placed : layout.Graphics()) {
        if (!placed.graphic->blocksPointer) continue;
        const Ref<Button> button = PointerRouter::ButtonOf(placed.graphic->Object());
        if (!button || entryOf(button) != found.end()) continue;
        if (const auto point = FindPressPoint(layout, placed, button)) found.push_back({button, *point, {}});
    }
    // Labels need a second pass, because a text may lie behind the graphic that made its button
    // reachable and would find no entry yet. A text without a button matches nothing, since null
    // buttons were skipped above. "Buy" followed by "100" gives "Buy 100".
    for (const PlacedGraphic& placed : layout.Graphics()) {
        const std::string text = ReadableText(placed);
        if (text.empty()) continue;
        const auto entry = entryOf(PointerRouter::ButtonOf(placed.graphic->Object()));
        if (entry != found.end()) entry->label += entry->label.empty() ? text : " " + text;
    }
    return found;
}

std::vector<std::string> VisibleTexts() {
    const ScreenLayout layout;
    std::vector<std::string> texts;
    for (const PlacedGraphic& placed : layout.Graphics()) {
        if (std::string text = ReadableText(placed); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

void ProcessPointer() {
    ProcessWide<PointerRouter>().Process();
}

void Update() {
    Live<Canvas>().ForEach([](Canvas& canvas) { canvas.Fit(); });
}

void Collect(DrawList& list) {
    const ScreenLayout layout;
    for (const PlacedGraphic& placed : layout.Graphics()) {
        if (ShownColor(*placed.graphic).a <= 0) continue;
        if (const auto* image = dynamic_cast<const Image*>(placed.graphic)) CollectImage(*image, placed, list);
        if (const auto* text = dynamic_cast<const UiText*>(placed.graphic)) CollectText(*text, placed, list);
    }
}

}  // namespace Ui
