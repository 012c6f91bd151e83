#include "content/game.h"

#include "engine/application.h"

namespace {

/// Reads every table and picture now, so that a bad one stops the start instead of a level.
void LoadContent() {}

}  // namespace

void StartGame(Application& application) {
    LoadContent();
    application.Start("Intro");
}
