/*
 * Lays out the card on which a prize is presented. AddPrizeWindow stacks stage, caption and stat
 * rows from the top down and sizes the card to fit, then returns references to the parts a caller
 * has to fill or extend. AddPrizePicture is a separate step that takes the returned stage.
 */
#include "content/rewards/prize_window.h"

#include "screens/rewards/rewarded_popup_view.h"

namespace {

constexpr float WindowWidth = 460;
constexpr float Margin = 20;
constexpr float StageTop = 64;
constexpr float StageHeight = 280;
constexpr float CaptionHeight = 56;
constexpr float RowPitch = 62;
// Added below the card inside the window, so buttons placed at the window's bottom have their own
// strip.
constexpr float ButtonsHeight = 184;

// Title, current and target texts start empty and are handed to the indicator component, which
// sits on the row itself.
PopupUpgradeIndicator& AddIndicator(SceneObject& card, float y) {
    SceneObject& row = AddRow(card, "Indicator", Place::TopRow(y, RowPitch - 8, Margin)).Object();
    auto& indicator = row.Add<PopupUpgradeIndicator>();
    indicator.titleText = AddText(row, "Title", Place::Left(98, 0, 160, 48), "", Plain(24, Palette::SoftInk).Left());
    indicator.currentText = AddText(row, "Current", Place::Right(194, 0, 84, 40), "", Plain(28).Right());
    AddIcon(row, Icon::Arrow, Place::Right(128, 0, 26, 26), Tones::Green.lip);
    SceneObject& chip = AddPlate(row, "Gain", Place::Right(56, 0, 98, 40), Tones::Green.face, 11).Object();
    indicator.targetText = AddText(chip, "Target", Place::Fill(6, 0, 6, 0), "", Outlined(27));
    return indicator;
}

}  // namespace

PrizeWindow AddPrizeWindow(SceneObject& popup, const PrizeLook& look) {
    // With one row the caption starts at 344, the rows at 400, and the card is 400 + 62 + 20 = 482
    // high.
    const float captionTop = StageTop + StageHeight;
    const float rowsTop = captionTop + CaptionHeight;
    const float cardHeight = rowsTop + RowPitch * static_cast<float>(look.rows) + Margin;

    SceneObject& window = AddPanel(popup, "Window", Place::Center(0, -10, WindowWidth, cardHeight + ButtonsHeight));
    SceneObject& card = AddCard(window, "Card", Place::TopRow(cardHeight / 2, cardHeight));

    SceneObject& stage = AddPlate(card, "Stage", Place::TopRow(StageTop + StageHeight / 2, StageHeight, Margin),
                                  Mix(look.tone.lip, look.tone.face, 0.45f), 20)
                             .Object();
    AddGlow(stage, Place::Fill(), Mix(look.tone.face, Colors::White, 0.45f));
    AddRibbon(card, "Title", Place::Top(0, -2, 330, 68), look.title, look.tone);

    PrizeWindow prize{
        window,
        stage,
        AddText(card, "Caption", Place::TopRow(captionTop + CaptionHeight / 2, 40, Margin), look.caption, Plain(24)),
        {}};
    for (int row = 0; row < look.rows; ++row) {
        // TopRow takes the row's middle: row 0 is centred at 400 + 31 - 4 = 427 and row 1 at 489,
        // 54 high with 8 between them.
        prize.rows.emplace_back(AddIndicator(card, rowsTop + RowPitch * (static_cast<float>(row) + 0.5f) - 4));
    }
    return prize;
}

Image& AddPrizePicture(SceneObject& stage, const Place& place) {
    SceneObject& rays = AddPanel(stage, "Rays", Place::Fill(4));
    // The rays are 440 square but the stage is only 280 high, so they are masked to the stage less
    // a margin of 4. They are added before the picture to stay behind it.
    rays.Add<Mask>();
    AddSunburst(rays, Place::At({0.5f, 0.5f}, place.position, {440, 440}), Colors::White.WithAlpha(0.55f));

    Image& picture = AddImage(stage, "Prize", place);
    picture.preserveAspect = true;
    AddAttention(picture.Object(), SequenceType::Scaling, 4.25f, 1.2f);
    return picture;
}
