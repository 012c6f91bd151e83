/*
 * Builds the full-screen advert, the banner and the privacy screen from the game's own widgets.
 * `LoadServiceScreens` hands the three builders over as functions, and each of them turns the root
 * it is given into a canvas with its own sort order. The builders only lay things out:
 * `BuildPlacard` returns the texts, buttons and panels that its caller needs to run the countdown,
 * and `BuildPrivacyScreen` returns its close button.
 */
#include "content/services/service_screens.h"

#include <array>
#include <cstddef>
#include <string>

#include "content/screens/sort_orders.h"
#include "content/widgets/widgets.h"
#include "screens/widgets/idle_motion.h"

namespace {

/// A product of the game's own world, advertised where a network's advert would be.
struct HouseAdvert {
    // Plain pointers to literals, so that the array below can be `constexpr`.
    const char* sprite;
    const char* brand;
    const char* slogan;
    Tone tone;
};

constexpr std::array HouseAdverts{
    HouseAdvert{"adverts/soda", "Swish Fizz", "Nothing but bubbles.", Tones::Blue},
    HouseAdvert{"adverts/sneaker", "Boing Kicks", "Landing is optional.", Tones::Purple},
    HouseAdvert{"adverts/burger", "Buzzer Burger", "Gone at the last second.", Tones::Red},
};

void AddPoster(SceneObject& root, const HouseAdvert& advert) {
    AddBackdrop(root, advert.tone.face);
    AddSunburst(root, Place::Center(0, 20, 820, 820), Colors::White.WithAlpha(0.6f));
    // The product fills a stage of its own, so its size and place are set here and the bobbing is
    // applied to the product alone.
    SceneObject& stage = AddPanel(root, "Stage", Place::Center(0, 20, 400, 400));
    AddImage(stage, "Product", Place::Fill(), LoadSprite(advert.sprite)).Object().Add<UiBob>().period = 1.6f;
    AddText(root, "Brand", Place::Center(0, 312, 490, 90), advert.brand, Outlined(70));
    AddText(root, "Slogan", Place::Center(0, 248, 460, 44), advert.slogan, Outlined(30, Palette::Gold));
    Image& tag = AddPill(root, "Tag", Place::TopLeft(100, 56, 168, 38));
    AddText(tag.Object(), "Text", Place::Fill(12, 0, 12, 0), "Advertisement", Plain(20, Colors::White));
}

PlacardControls BuildPlacard(SceneObject& root, AdvertKind kind, int serial) {
    const bool isVideo = kind == AdvertKind::Rewarded;
    MakeCanvas(root, SortOrder::Advert);
    // Serials 0, 1, 2 and 3 give the soda, the sneaker, the burger and the soda again. The cast
    // comes before the remainder, so that even a negative serial gives an index within the array.
    AddPoster(root, HouseAdverts[static_cast<std::size_t>(serial) % HouseAdverts.size()]);

    // `skip` is set for a rewarded advert only. Otherwise it keeps its default, so whoever uses
    // the controls has to allow for that.
    PlacardControls controls;
    const Place footer = Place::Bottom(0, 128, 460, 124);
    // The two states are two panels, "Running" and "Done". Neither is hidden here; the controls
    // carry both, so that their holder can switch between them.
    SceneObject& running = AddPanel(root, "Running");
    SceneObject& card = AddCard(running, "Countdown", footer);
    Image& dial = AddImage(card, "Dial", Place::Left(62, 3, 80, 80), CircleSprite(), Palette::Ink);
    controls.secondsLeft = AddText(dial.Object(), "Seconds", Place::Fill(8), "", Plain(46, Palette::Gold));
    AddText(card, "Caption", Place::Right(182, 25, 316, 34), isVideo ? "Your reward is on its way" : "Back in a moment",
            Plain(25).Left());
    controls.progress = AddFillBar(card, "Progress", Place::Right(182, -17, 316, 28));
    // Far from where the close button will be, so that an eager tap does not lose the reward.
    if (isVideo)
        controls.skip = AddButton(running, "AdSkip", Place::TopRight(74, 58, 116, 56), Tones::Navy, "Skip").button;

    SceneObject& done = AddPanel(root, "Done");
    // Lies at the same height as the countdown card, whose place it takes once the advert is over.
    controls.close =
        AddButton(done, "AdClose", Place::Bottom(0, 128, 340, 92), Tones::Green, isVideo ? "Collect" : "Continue")
            .button;
    controls.whileRunning = running;
    controls.whenDone = done;
    return controls;
}

void BuildBanner(SceneObject& root) {
    // The banner keeps to the first advert, whatever the full-screen ones show.
    const HouseAdvert& advert = HouseAdverts.front();
    MakeCanvas(root, SortOrder::Banner);
    // A middle of 15 and a height of 30 set the strip flush with the bottom edge.
    SceneObject& strip = AddImage(root, "Strip", Place::BottomRow(15, 30), {}, Palette::Ink).Object();
    Image& tag = AddPlate(strip, "Tag", Place::Left(26, 0, 34, 18), Palette::SoftInk, 6);
    AddText(tag.Object(), "Text", Place::Fill(), "AD", Plain(13, Colors::White));
    AddImage(strip, "Product", Place::Center(-134, 0, 28, 28), LoadSprite(advert.sprite));
    AddText(strip, "Brand", Place::Center(-66, 0, 100, 26), advert.brand, Plain(19, Palette::Gold));
    AddText(strip, "Slogan", Place::Center(80, 0, 176, 26), advert.slogan, Plain(17, Palette::Mist).Left());
}

/// A path has no blanks to wrap at, so it is broken after its slashes.
std::string BreakPath(const std::string& path) {
    // The length from which a line may break, not its limit. If slashes are the 30th and the 41st
    // character, the first is passed over and the line breaks after the second, with 41
    // characters. A stretch without a slash is not broken at all.
    constexpr std::size_t LineLength = 36;
    std::string lines;
    std::size_t lineStart = 0;
    for (const char letter : path) {
        lines += letter;
        // The slash has been added by now, so it counts towards the length and stays at the end of
        // its line.
        if (letter != '/' || lines.size() - lineStart < LineLength) continue;
        lines += '\n';
        // Taken after the line break, so that the break does not count as part of the next line.
        lineStart = lines.size();
    }
    return lines;
}

void AddFact(SceneObject& card, float top, float height, const std::string& heading, const std::string& text) {
    // `top` is the row's upper edge, while `TopRow` wants its middle. A fact at 140 with height
    // 122 has its middle at 201 and ends at 262, which leaves 12 before the next one at 274.
    SceneObject& row = AddRow(card, "Fact", Place::TopRow(top + height / 2, height, 22)).Object();
    AddText(row, "Heading", Place::TopRow(24, 30, 16), heading, Plain(22).Left());
    AddText(row, "Text", Place::Fill(16, 10, 16, 40), text, Plain(18, Palette::SoftInk).Left().Wrapped());
}

Button& BuildPrivacyScreen(SceneObject& root, const PrivacyFacts& facts) {
    MakeCanvas(root, SortOrder::Privacy);
    AddBackdrop(root);
    SceneObject& card = AddCard(root, "Card", Place::Center(0, 10, 480, 680));
    AddRibbon(card, "Title", Place::Top(0, 2, 340, 68), "Settings & Privacy");
    AddIcon(card, Icon::Shield, Place::TopLeft(62, 92, 56, 56), Tones::Green.lip);
    AddText(card, "Promise", Place::TopRight(198, 92, 352, 64),
            "Nothing leaves this device.\nThe game uses no network.", Plain(24).Left());
    // Only the folder and the identifier come from `facts`. The other statements are fixed text,
    // so a change in what the game records calls for a change here.
    AddFact(card, 140, 122, "What is recorded",
            "Your progress and settings, in preferences.db. The number of each level that you start and finish, in "
            "analytics.jsonl.");
    AddFact(card, 274, 146, "Where it is kept",
            BreakPath(facts.dataFolder) + "\nDelete this folder to erase all of it.");
    AddFact(card, 432, 112, "Advertising ID", facts.advertisingId + "\nIt says nothing about you or this device.");
    return AddButton(card, "PrivacyClose", Place::Bottom(0, 70, 240, 72), Tones::Green, "OK").button;
}

}  // namespace

SdkScreens LoadServiceScreens() {
    // Loaded up front, so that a poster that cannot be loaded fails here and not when an advert is
    // due.
    for (const HouseAdvert& advert : HouseAdverts) LoadSprite(advert.sprite);
    return {.buildPlacard = BuildPlacard, .buildBanner = BuildBanner, .buildPrivacyScreen = BuildPrivacyScreen};
}
