/*
 * Builds the settings view of `HomeView` and wires it up. `BuildSettingsPanel` makes the canvas,
 * adds the component, then fills the component's sprite, image and transform fields while it lays
 * out the card. Every button calls back into that same component. `AddSwitchRow` builds one row
 * and returns its switch image, which the caller stores for the view to change.
 */
#include "content/screens/settings_panel.h"

#include "content/widgets/widgets.h"
#include "screens/home_view.h"

namespace {

SpritePtr SwitchSprite(bool on) {
    return LoadSprite(on ? "ui/switch_on" : "ui/switch_off");
}

/// A row that is one big button, named after its caption. Returns its switch.
Image& AddSwitchRow(SceneObject& card, float y, const std::string& caption, Icon icon, Tone tone, Action<> onClick) {
    // The button's own text stays empty. The caption is drawn further down, left-aligned between
    // the tile and the switch.
    const ButtonParts row = AddTextButton(card, caption, Place::TopRow(y, 72, 24), {});
    row.button.onClick.Add(std::move(onClick));
    // The plain rounded sprite has to stretch over a wide row, so its aspect is not kept.
    row.faceImage.sprite = RoundedSprite(18);
    row.faceImage.preserveAspect = false;
    row.faceImage.color = Palette::Pale;

    Image& tile = AddImage(row.face, "Tile", Place::Left(37, 0, 52, 52), ShadedSprite(14), tone.face);
    AddIcon(tile.Object(), icon, Place::Fill(9));
    AddText(row.face, "Caption", Place::Fill(78, 0, 110, 0), caption, Plain(27).Left());
    return AddImage(row.face, "Switch", Place::Right(56, 0, 84, 44), SwitchSprite(true));
}

}  // namespace

HomeView& BuildSettingsPanel(SceneObject& canvas) {
    auto& view = AddCanvas(canvas, "HomeView").Object().Add<HomeView>();
    // One pair of sprites serves both the sound and the vibration fields.
    view.soundEnabled = view.vibrationEnabled = SwitchSprite(true);
    view.soundDisabled = view.vibrationDisabled = SwitchSprite(false);

    SceneObject& panel = AddPanel(view.Object(), "SettingsPanel");
    // Closed means zero width. The children exist already, and the view gets this same transform
    // to open it.
    panel.SetLocalScale({0, 1, 1});
    view.settingsPanelTransform = panel;
    AddBackdrop(panel);

    SceneObject& card = AddCard(panel, "Card", Place::Center(0, 20, 440, 430));
    AddRibbon(card, "Title", Place::Top(0, 2, 250, 68), "Settings");
    AddIconButton(card, "SettingsClose", Place::TopRight(14, 10, 58, 62), Tones::Red, Icon::Close)
        .button.onClick.Add(&view, &HomeView::OnCloseButtonClicked);

    // The offsets are the rows' middles: 72 high and 82 apart, which leaves a gap of 10.
    view.soundImage =
        AddSwitchRow(card, 100, "Sound", Icon::Sound, Tones::Blue, {&view, &HomeView::OnSoundsButtonClicked});
    view.musicImage =
        AddSwitchRow(card, 182, "Music", Icon::Music, Tones::Purple, {&view, &HomeView::OnMusicsButtonClicked});
    view.vibrationImage = AddSwitchRow(card, 264, "Vibration", Icon::Vibration, Tones::Orange,
                                       {&view, &HomeView::OnVibrationsButtonClicked});

    const ButtonParts privacy = AddButton(card, "Privacy", Place::Bottom(0, 66, 240, 68), Tones::Blue, "Privacy");
    // Moved 22 to the right to make room for the shield.
    SetPlace(privacy.label.Object(), Place::Center(22, 0, 140, 50));
    AddIcon(privacy.face, Icon::Shield, Place::Center(-56, 0, 34, 34));
    privacy.button.onClick.Add(&view, &HomeView::OnLegalButtonClicked);
    return view;
}

void LoadSettingsContent() {
    for (const bool on : {true, false}) SwitchSprite(on);
}
