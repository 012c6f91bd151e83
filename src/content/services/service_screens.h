#pragma once

#include "sdk/local/sdk_screens.h"

/// The adverts, the banner and the privacy screen in the game's own look. Throws `ContentError`.
SdkScreens LoadServiceScreens();
