/*
 * Counts a barrier's health down hit by hit and tells its users when it stands and when it breaks.
 * RaiseBarrier picks one of several kinds, destroys the others and initializes the chosen one.
 */
#include "gameplay/track/barriers/barrier_base.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float WreckSeconds = 3;
}

void BarrierBase::Initialize(Ref<IBarrierUser> barrierUser, float hp) {
    _barrierUsers.push_back(barrierUser);
    // Several users can share a barrier: the first one's health counts, and later ones are just
    // added and told that it stands.
    if (!_initialized) {
        _initialized = true;
        barrierHealth = hp;
        CurrentHealth = hp;
        Object().SetActive(true);
        OnUpdateBarrierHealth();
    }
    CheckBarrierStatus(true);
}

void BarrierBase::DecreaseBarrierHealth() {
    // Hits on a broken barrier are ignored, so the break runs once.
    if (CurrentHealth <= 0) return;
    CurrentHealth -= 1;
    CalculateDisabledBarrier();
}

void BarrierBase::CalculateDisabledBarrier() {
    // Health of 2.5 takes three hits, and the last, at -0.5, becomes exactly 0.
    CurrentHealth = std::max(CurrentHealth, 0.f);
    BrakeBarrier();
}

void BarrierBase::BrakeBarrier() {
    CheckBarrierHealth();
    OnUpdateBarrierHealth();
}

void BarrierBase::DisableBarrierObject() {
    Object().SetActive(false);
}

void BarrierBase::OnUpdateBarrierHealth() {
    if (!healthText) {
        Log::Info(Object().name);
        return;
    }
    healthText->text = (CurrentHealth == 0 ? "" : "-") + std::to_string(TruncateToInt(CurrentHealth));
}

void BarrierBase::CheckBarrierHealth() {
    if (CurrentHealth > 0) return;
    for (const auto& user : _barrierUsers) user->BarrierUserTextStatus(true);
    if (healthText) healthText->Object().SetActive(false);
    CheckBarrierStatus(false);
    // The wreck stays for three seconds, already inactive for its users.
    Tweens::DelayedCall(this, WreckSeconds, [this] { DisableBarrierObject(); });
    PlayParticle();
}

void BarrierBase::CheckBarrierStatus(bool active) {
    for (const auto& user : _barrierUsers) user->SetIsBarrierActive(active);
}

void DestroyBarriers(BarrierKinds kinds) {
    for (const auto& kind : kinds) kind->Object().Destroy();
}

Ref<BarrierBase> RaiseBarrier(BarrierKinds kinds, int choice, Ref<IBarrierUser> user, float hp) {
    // The choice isn't checked, so it must be a valid index into kinds.
    const Ref<BarrierBase> chosen = kinds.begin()[choice];
    for (const auto& kind : kinds) {
        if (kind != chosen) kind->Object().Destroy();
    }
    user->BarrierUserTextStatus(false);
    chosen->Initialize(user, hp);
    return chosen;
}
