#include "content/game.h"

#include "content/environment/tier_tables.h"
#include "content/rewards/reward_content.h"
#include "engine/application.h"

namespace {

/// Reads every table and picture now, so that a bad one stops the start instead of a level.
void LoadContent() {
    LoadTierContent();
    LoadRewardContent();
}

}  // namespace

void StartGame(Application& application) {
    LoadContent();
    application.Start("Intro");
}
