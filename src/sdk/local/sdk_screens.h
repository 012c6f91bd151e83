#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "sdk/i_advertising_sdk.h"

class Button;
class Image;
class SceneObject;
class UiText;

/// The parts of a full-screen advert that its provider works.
struct PlacardControls {
    /// Empty on an advert that cannot be skipped.
    Ref<Button> skip;
    Ref<Button> close;
    /// Shown while the time runs (with `skip`), and once it has run (with `close`).
    Ref<SceneObject> whileRunning, whenDone;
    Ref<UiText> secondsLeft;
    Ref<Image> progress;
};

/// What the privacy screen has to tell.
struct PrivacyFacts {
    std::string dataFolder;
    std::string advertisingId;
};

/// The look that the game gives the local providers. Each function fills an empty top-level object.
struct SdkScreens {
    /// It must cover the screen and stop the pointer. `serial` counts the adverts shown, for variety.
    std::function<PlacardControls(SceneObject& root, AdvertKind kind, int serial)> buildPlacard;
    std::function<void(SceneObject& root)> buildBanner;
    /// Returns the button that closes it.
    std::function<Button&(SceneObject& root, const PrivacyFacts& facts)> buildPrivacyScreen;
};

/// A new top-level object that outlives scenes, as an outside service's screens do.
SceneObject& ShowOverScenes(std::string name, std::function<void(SceneObject& root)> build);
