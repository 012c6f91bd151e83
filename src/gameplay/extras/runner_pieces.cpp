/*
 * Lets only objects tagged as the player through to a piece's handler, and turns a crossed finish
 * line into a signal on the bus for whoever subscribes.
 */
#include "gameplay/extras/runner_pieces.h"

#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/level_signals.h"
#include "foundation/utils/names.h"

void PlayerContact::OnTriggerEnter(Collider& other) {
    if (other.Object().tag == TagNames::PLAYER) OnPlayerContact(other);
}

void EndGameEntity::Inject(Injector& inject) {
    inject(_signalBus);
}

void EndGameEntity::PlayerTriggeredTheFinishLine(Collider& player) {
    _signalBus->Fire(FinishLineTriggeredSignal{player});
}
