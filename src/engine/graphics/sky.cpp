/*
 * Holds the process's one current sky; reading it while it is null creates and keeps a default.
 */
#include "engine/graphics/sky.h"

#include <utility>

#include "engine/core/process_state.h"

namespace {

struct SkyState {
    SkyPtr sky;
};

}  // namespace

void SetSky(SkyPtr sky) {
    ProcessWide<SkyState>().sky = std::move(sky);
}

SkyPtr CurrentSky() {
    SkyPtr& sky = ProcessWide<SkyState>().sky;
    if (!sky) sky = std::make_shared<const Sky>();
    return sky;
}
