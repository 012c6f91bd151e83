/*
 * Builds the widgets of the screens as small trees of objects, the richer ones from the simpler:
 * SetPlace gives a rectangle, AddPanel a placed child, AddImage and AddText a graphic on it, and
 * plates, ribbons and buttons are stacked from those. Objects are placed before they are measured,
 * since radii, gloss and text sizes are derived from the rectangle once, while building, and do
 * not follow a later resize. A button is a still, invisible rectangle that takes the pointer,
 * while its outline and face listen to its state and move.
 */
#include "content/widgets/widgets.h"

#include <algorithm>

#include "screens/widgets/idle_motion.h"

namespace {

constexpr float LipHeight = 6;
// Has to stay below LipHeight: the lip's top lies 6 under the button's, so a face sunk by 4 still
// covers it, and 2 of the lip still show below.
constexpr float PressDepth = 4;
constexpr float OutlineWidth = 2;

// The object must already have its UiRect, as anything from AddPanel does.
Vec2 SizeOf(const SceneObject& object) {
    return object.Get<UiRect>()->Size();
}

float ShortSide(const SceneObject& object) {
    const Vec2 size = SizeOf(object);
    return std::min(size.x, size.y);
}

struct Relief {
    Image& lip;
    Image& face;
};

/// A glossy face standing on its lip, together filling `object`.
Relief AddRelief(SceneObject& object, Tone tone, float radius) {
    // The lip stops short of the top by its own height, so that it does not peep out there when
    // the face sinks.
    Image& lip = AddPlate(object, "Lip", Place::Fill(0, 0, 0, LipHeight), tone.lip, radius);
    Image& face = AddImage(object, "Face", Place::Fill(0, LipHeight, 0, 0), ShadedSprite(radius), tone.face);
    // An object 56 high gets a gloss of (56 - 6) * 0.4 = 20; from 76 high it stays at 28.
    const float gloss = std::clamp((SizeOf(object).y - LipHeight) * 0.4f, 8.f, 28.f);
    // A child of the face, so it sinks along. It lies 4 inside the face, hence the radius smaller
    // by 4, which is also held to half the gloss's height.
    AddPlate(face.Object(), "Gloss", Place::TopRow(4 + gloss / 2, gloss, 5), Colors::White.WithAlpha(0.24f),
             std::min(radius - 4, gloss / 2));
    return {lip, face};
}

/// The button's own rectangle takes the pointer, since what is drawn moves.
MultiImageButton& AddPressArea(SceneObject& parent, std::string name, const Place& place) {
    Image& area = AddImage(parent, std::move(name), place, {}, Colors::Clear);
    area.blocksPointer = true;
    return area.Object().Add<MultiImageButton>();
}

/// An ink line around a button, which keeps it apart from a court of its own colour. Its top sinks with the face.
void AddOutline(MultiImageButton& button, float radius) {
    SceneObject& outline =
        AddPlate(button.Object(), "Outline", Place::Fill(-OutlineWidth), Palette::Ink, radius + OutlineWidth).Object();
    button.onStateChanged.Add(&outline, [&outline](SelectionState state) {
        // Pressed, the top edge goes from 2 above the button's rectangle to 2 below it, which is
        // again 2 above the sunk face.
        const float sunk = state == SelectionState::Pressed ? PressDepth : 0;
        SetPlace(outline, Place::Fill(-OutlineWidth, -OutlineWidth, -OutlineWidth, sunk - OutlineWidth));
    });
}

/// Room on a small ticket for five digits at a size that still reads; a short balance stays on the corner.
float SkipItCountWidth(float ticketSide) {
    return std::max(ticketSide * 0.9f, 44.f);
}

void SinkWhenPressed(MultiImageButton& button, Image& face) {
    button.targetGraphic = face;
    const Ref<UiRect> rect = face.Object().Get<UiRect>();
    // The resting position is read here, once. The face must therefore have its place already, and
    // a position given to it later is overwritten at the next change of state.
    button.onStateChanged.Add(&button, [rect, rest = rect->AnchoredPosition()](SelectionState state) {
        rect->SetAnchoredPosition(state == SelectionState::Pressed ? rest - Vec2(0, PressDepth) : rest);
    });
}

}  // namespace

// Overwrites pivot, size, anchors and position together, so nothing of an earlier place remains.
// An existing UiRect is reused, which keeps references to it good.
UiRect& SetPlace(SceneObject& object, const Place& place) {
    const Ref<UiRect> existing = object.Get<UiRect>();
    UiRect& rect = existing ? *existing : object.Add<UiRect>();
    rect.SetPivot(place.pivot);
    rect.SetSizeDelta(place.size);
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetAnchoredPosition(place.position);
    return rect;
}

SceneObject& AddPanel(SceneObject& parent, std::string name, const Place& place) {
    return SetPlace(parent.AddChild(std::move(name)), place).Object();
}

Canvas& MakeCanvas(SceneObject& object, int sortOrder) {
    SetPlace(object, Place::Fill());
    auto& canvas = object.Add<Canvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
}

Canvas& AddCanvas(SceneObject& parent, std::string name, int sortOrder) {
    return MakeCanvas(parent.AddChild(std::move(name)), sortOrder);
}

Image& AddImage(SceneObject& parent, std::string name, const Place& place, SpritePtr sprite, Color color) {
    auto& image = AddPanel(parent, std::move(name), place).Add<Image>();
    // Has to read the sprite before the next line moves it away. A sprite with a border is
    // stretched to its rectangle instead.
    image.preserveAspect = !sprite || sprite->border == Vec4(0);
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

Image& AddIcon(SceneObject& parent, Icon icon, const Place& place, Color color) {
    return AddImage(parent, "Icon", place, IconSprite(icon), color);
}

UiText& AddText(SceneObject& parent, std::string name, const Place& place, std::string text, const TextLook& look) {
    auto& widget = AddPanel(parent, std::move(name), place).Add<UiText>();
    widget.text = std::move(text);
    widget.color = look.color;
    widget.style = look.style;
    return widget;
}

Image& AddPlate(SceneObject& parent, std::string name, const Place& place, Color color, float radius) {
    return AddImage(parent, std::move(name), place, RoundedSprite(radius), color);
}

Image& AddRow(SceneObject& parent, std::string name, const Place& place) {
    return AddPlate(parent, std::move(name), place, Palette::Pale);
}

// Does not go through AddPlate, because the radius is half the short side and can be measured only
// after the panel is placed: 120 by 40 gives 20.
Image& AddPill(SceneObject& parent, std::string name, const Place& place, Color color) {
    auto& pill = AddPanel(parent, std::move(name), place).Add<Image>();
    pill.sprite = RoundedSprite(ShortSide(pill.Object()) / 2);
    pill.color = color;
    return pill;
}

// The panel itself draws nothing, so the lip and the face each stop the pointer. With a radius of
// 26 the lip is a strip 54 high, tall enough for its rounded corners, and the face hides all but
// its lowest 6.
SceneObject& AddCard(SceneObject& parent, std::string name, const Place& place, Tone tone, float radius) {
    SceneObject& card = AddPanel(parent, std::move(name), place);
    // Only the strip that shows, so that a big card is not painted twice.
    AddPlate(card, "Lip", Place::BottomRow(radius + 1, 2 * radius + 2), tone.lip, radius).blocksPointer = true;
    AddPlate(card, "Face", Place::Fill(0, LipHeight, 0, 0), tone.face, radius).blocksPointer = true;
    return card;
}

SceneObject& AddRaisedPlate(SceneObject& parent, std::string name, const Place& place, Tone tone, float radius) {
    SceneObject& plate = AddPanel(parent, std::move(name), place);
    AddRelief(plate, tone, radius);
    return plate;
}

// Children are added from back to front: the folded ends first, so that the outline and the relief
// cover their inner parts, and the title last.
UiText& AddRibbon(SceneObject& parent, std::string name, const Place& place, std::string text, Tone tone) {
    SceneObject& ribbon = AddPanel(parent, std::move(name), place);
    const float height = SizeOf(ribbon).y;
    const float end = height * 0.8f;
    const Color fold = Mix(tone.lip, tone.face, 0.35f);
    AddImage(ribbon, "LeftEnd", Place::Left(-end * 0.22f, -end * 0.26f, end, end), RibbonEndSprite(), fold);
    AddImage(ribbon, "RightEnd", Place::Right(-end * 0.22f, -end * 0.26f, end, end), RibbonEndSprite(), fold)
        .Object()
        .SetLocalAngles({0, 0, 180});
    AddPlate(ribbon, "Outline", Place::Fill(-OutlineWidth), Palette::Ink, 12 + OutlineWidth);
    AddRelief(ribbon, tone, 12);
    // The insets of 8 below and 2 above centre the title on the face, not on the whole ribbon with
    // its lip.
    return AddText(ribbon, "Title", Place::Fill(14, LipHeight + 2, 14, 2), std::move(text), Outlined(height * 0.48f));
}

Image& AddBackdrop(SceneObject& parent, Color color) {
    // Far past every edge, so that it also covers the screen from inside a safe area or a panel that is scaling up.
    Image& backdrop = AddImage(parent, "Backdrop", Place::Fill(-4000), {}, color);
    backdrop.blocksPointer = true;
    return backdrop;
}

Image& AddGlow(SceneObject& parent, const Place& place, Color color) {
    // AddImage would keep the proportions of a sprite without a border; a glow is to fill whatever
    // shape it is given.
    Image& glow = AddImage(parent, "Glow", place, GlowSprite(), color);
    glow.preserveAspect = false;
    return glow;
}

Image& AddSunburst(SceneObject& parent, const Place& place, Color color) {
    Image& rays = AddImage(parent, "Sunburst", place, SunburstSprite(), color);
    rays.Object().Add<UiSpin>();
    return rays;
}

// The outline is added before the relief so that it lies behind it, and the label goes into the
// face so that it sinks along. A button 200 by 60 gets a radius of 18 and a label of 25.2.
ButtonParts AddButton(SceneObject& parent, std::string name, const Place& place, Tone tone, std::string label) {
    MultiImageButton& button = AddPressArea(parent, std::move(name), place);
    SceneObject& object = button.Object();
    const float radius = std::clamp(ShortSide(object) * 0.3f, 10.f, 22.f);
    AddOutline(button, radius);
    const auto [lip, face] = AddRelief(object, tone, radius);
    SinkWhenPressed(button, face);
    const TextLook look = Outlined(std::clamp(SizeOf(object).y * 0.42f, 16.f, 36.f));
    UiText& text = AddText(face.Object(), "Label", Place::Fill(10, 2, 10, 2), std::move(label), look);
    return {object, button, face.Object(), text, face, lip};
}

ButtonParts AddIconButton(SceneObject& parent, std::string name, const Place& place, Tone tone, Icon icon) {
    const ButtonParts parts = AddButton(parent, std::move(name), place, tone);
    const float side = ShortSide(parts.face) * 0.72f;
    // Icons from Gear onwards in the enum get a copy in the lip's colour, 2 lower, as a shadow.
    // Where a new icon is put in the enum decides whether it has one.
    if (icon >= Icon::Gear) AddIcon(parts.face, icon, Place::Center(0, -2, side, side), tone.lip);
    AddIcon(parts.face, icon, Place::Center(0, 0, side, side));
    return parts;
}

ButtonParts AddTextButton(SceneObject& parent, std::string name, const Place& place, std::string label,
                          const TextLook& look) {
    MultiImageButton& button = AddPressArea(parent, std::move(name), place);
    // An invisible face gives SinkWhenPressed something to move, and the words go down with it.
    Image& face = AddImage(button.Object(), "Face", Place::Fill(), {}, Colors::Clear);
    SinkWhenPressed(button, face);
    UiText& text = AddText(face.Object(), "Label", Place::Fill(), std::move(label), look);
    return {button.Object(), button, face.Object(), text, face, face};
}

ScrollView& AddScrollView(SceneObject& parent, std::string name, const Place& place, float contentHeight) {
    Image& window = AddImage(parent, std::move(name), place, {}, Colors::Clear);
    window.blocksPointer = true;
    window.Object().Add<Mask>();
    // With the pivot on its top edge, the content keeps its top in place and grows downwards when
    // its height changes.
    const Place fromTop = Place::TopRow(contentHeight / 2, contentHeight).Pivoted({0.5f, 1});
    SceneObject& content = AddPanel(window.Object(), "Content", fromTop);
    auto& view = window.Object().Add<ScrollView>();
    view.content = content.Get<UiRect>();
    return view;
}

// The bar's radius is the trough's less the rim, so that the two curves run parallel: a trough 30
// high has a rim of 4.2 and a bar radius of 10.8. The short side has to be more than 4, or no
// radius is left.
Image& AddFillBar(SceneObject& parent, std::string name, const Place& place, Color color, Image::Fill direction) {
    SceneObject& trough = AddPill(parent, std::move(name), place).Object();
    const float rim = std::max(2.f, ShortSide(trough) * 0.14f);
    Image& bar = AddImage(trough, "Fill", Place::Fill(rim), ShadedSprite(ShortSide(trough) / 2 - rim), color);
    bar.fill = direction;
    bar.fillAmount = 0;
    return bar;
}

Image& AddVideoIcon(SceneObject& parent, const Place& place) {
    return AddImage(parent, "VideoIcon", place, IconSprite(Icon::Video));
}

SkipItUiEntity& AddSkipItBadge(SceneObject& parent, const Place& place) {
    SceneObject& ticket = AddImage(parent, "SkipItBadge", place, IconSprite(Icon::SkipIt)).Object();
    // Switched off before the component is added, so that the count's text is in place by the time
    // the badge is first active.
    ticket.SetActive(false);
    const float side = ShortSide(ticket);
    const Place corner = Place::Center(side * 0.36f, -side * 0.28f, SkipItCountWidth(side), side * 0.7f);
    auto& badge = ticket.Add<SkipItUiEntity>();
    badge.countText = AddText(ticket, "Count", corner, "0", Outlined(std::max(14.f, side * 0.48f)));
    return badge;
}

// Repeats the 0.36 of the count's place in AddSkipItBadge, so the two must change together. A
// ticket of 40 gives 14.4 + 44 / 2 = 36.4.
float SkipItCountReach(float ticketSide) {
    return ticketSide * 0.36f + SkipItCountWidth(ticketSide) / 2;
}

SceneObject& AddTutorialHand(SceneObject& parent, const Place& place) {
    SceneObject& hand = AddPanel(parent, "TutorialHand", place);
    // The icon bobs inside the panel, which leaves the panel's own place free for the caller to
    // move.
    AddIcon(hand, Icon::Hand, Place::Fill()).Object().Add<UiBob>();
    return hand;
}

TweenApllierEntity& AddAttention(SceneObject& object, SequenceType type, float strength, float interval) {
    auto& attention = object.Add<TweenApllierEntity>();
    attention.type = type;
    attention.strength = strength;
    attention.tweenInterval = interval;
    return attention;
}
