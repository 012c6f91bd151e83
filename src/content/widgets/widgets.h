#pragma once

// The kit that every screen is built from. Each function adds a child to `parent`; later children lie on top. Every
// widget is a component, so `.Object()` is where its own children go. Only backdrops, cards, buttons and scroll views
// stop the pointer.

#include <string>

#include "content/widgets/icons.h"
#include "content/widgets/place.h"
#include "content/widgets/theme.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "screens/widgets/multi_image_button.h"
#include "screens/widgets/skip_it_ui_entity.h"
#include "screens/widgets/tween_apllier_entity.h"

// Structure

/// Gives an existing object, such as a template's root, its rectangle, or moves the one that it has.
UiRect& SetPlace(SceneObject& object, const Place& place);
/// An empty rectangle, to group things.
SceneObject& AddPanel(SceneObject& parent, std::string name, const Place& place = Place::Fill());
/// Makes `object` a canvas that fills its parent, or the screen when there is no canvas above it.
Canvas& MakeCanvas(SceneObject& object, int sortOrder = 0);
/// A child made a canvas.
Canvas& AddCanvas(SceneObject& parent, std::string name, int sortOrder = 0);

// Pictures and texts

/// Keeps the sprite's proportions unless it is nine-sliced. Without a sprite it is a plain rectangle.
Image& AddImage(SceneObject& parent, std::string name, const Place& place, SpritePtr sprite = {}, Color color = {});
Image& AddIcon(SceneObject& parent, Icon icon, const Place& place, Color color = {});
UiText& AddText(SceneObject& parent, std::string name, const Place& place, std::string text, const TextLook& look);

// Surfaces

/// A flat rounded rectangle.
Image& AddPlate(SceneObject& parent, std::string name, const Place& place, Color color, float radius = 14);
/// A pale row for a white card.
Image& AddRow(SceneObject& parent, std::string name, const Place& place);
/// A dark capsule for a number over the court or on a button.
Image& AddPill(SceneObject& parent, std::string name, const Place& place, Color color = Palette::Glass);
/// A white card with a lip.
SceneObject& AddCard(SceneObject& parent, std::string name, const Place& place, Tone tone = Tones::White,
                     float radius = 26);
/// A glossy plate with a lip: a button that cannot be pressed.
SceneObject& AddRaisedPlate(SceneObject& parent, std::string name, const Place& place, Tone tone, float radius = 16);
/// A title plate with folded ends, which reach about half its height beyond each side. Returns its text, whose
/// object's parent is the ribbon.
UiText& AddRibbon(SceneObject& parent, std::string name, const Place& place, std::string text, Tone tone = Tones::Blue);
/// Dims the whole screen and lets no press through.
Image& AddBackdrop(SceneObject& parent, Color color = Palette::Dim);
Image& AddGlow(SceneObject& parent, const Place& place, Color color = Palette::Gold);
/// Slowly turning rays around a glow, for behind a prize. `place` is square.
Image& AddSunburst(SceneObject& parent, const Place& place, Color color = Palette::Gold);

// Buttons. `name` is the name of the object that carries the button.

struct ButtonParts {
    SceneObject& object;
    MultiImageButton& button;
    /// What sinks when pressed: put content here. It is the button's rectangle less the lip of about 6.
    SceneObject& face;
    /// Fills the face, unless moved with `SetPlace`.
    UiText& label;
    /// White shapes, coloured by the tone.
    Image& faceImage;
    Image& lipImage;
};

/// A chunky button that presses in. The label's size follows its height.
ButtonParts AddButton(SceneObject& parent, std::string name, const Place& place, Tone tone, std::string label = {});
ButtonParts AddIconButton(SceneObject& parent, std::string name, const Place& place, Tone tone, Icon icon);
/// Only words, for "No thanks". Both of its images are the same invisible one.
ButtonParts AddTextButton(SceneObject& parent, std::string name, const Place& place, std::string label,
                          const TextLook& look = Plain(26, Palette::Mist));

// Compound widgets

/// Put the rows into `content->Object()`, placed from its top.
ScrollView& AddScrollView(SceneObject& parent, std::string name, const Place& place, float contentHeight);
/// A dark trough. Returns the bar inside it, whose `fillAmount` starts at 0.
Image& AddFillBar(SceneObject& parent, std::string name, const Place& place, Color color = Tones::Yellow.face,
                  Image::Fill direction = Image::Fill::LeftToRight);
/// The mark of an offer that costs a video.
Image& AddVideoIcon(SceneObject& parent, const Place& place);
/// A ticket with the balance on its corner, to stand in the video icon's place. It starts inactive.
SkipItUiEntity& AddSkipItBadge(SceneObject& parent, const Place& place);
/// How far right of its ticket's middle the balance of a badge may reach; a label beside the badge starts beyond it.
float SkipItCountReach(float ticketSide);
/// A hand that keeps tapping the middle of the top edge of `place`, which is about 72 square.
SceneObject& AddTutorialHand(SceneObject& parent, const Place& place);
/// Makes `object` wiggle by `strength` degrees, or swell to a quarter of `strength`, every `interval` seconds.
TweenApllierEntity& AddAttention(SceneObject& object, SequenceType type, float strength, float interval);
