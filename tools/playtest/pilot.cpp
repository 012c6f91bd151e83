/*
 * Plays a run by looking ahead and dragging a simulated finger. Every so often the hoops, gates,
 * balls and money found at construction are turned into marks, which are stretches across the
 * track with a distance and a worth. Evenly spaced lanes are scored against these marks, and the
 * best becomes the target. In between, each frame only drags on towards that target. The lists are
 * filled once, so a pilot belongs to the track it was made on.
 */
#include "playtest/pilot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "foundation/utils/names.h"
#include "gameplay/data/game_config_so.h"
#include "gameplay/game_manager.h"
#include "gameplay/shooting/ball_thrower.h"
#include "gameplay/squad/character_base.h"
#include "gameplay/squad/character_creator.h"
#include "gameplay/squad/player_controller.h"
#include "gameplay/squad/player_interaction.h"
#include "gameplay/squad/player_movement.h"
#include "gameplay/track/collectables/collectable_ball_entity.h"
#include "gameplay/track/collectables/collectable_money_stack.h"
#include "gameplay/track/gates/shooting_gate_entity.h"
#include "gameplay/track/hoops/hoop_level_end.h"
#include "playtest/driver.h"

namespace {

// A person's pace: how often a mind is made up, and how many screen widths a second a finger moves.
constexpr double SecondsBetweenChoices = 0.099;
constexpr float FingerSpeed = 3;
constexpr Vec2 Grip{0.5f, 0.6f};

constexpr float LaneStep = 0.2f;
/// How far ahead the squad starts to make for what it wants to run into, or past.
constexpr float TouchRange = 5.5f;
/// Nearer than this, there is no time left to cross in front of a post.
constexpr float CrossingRange = 3.5f;
/// Room left for the squad's spring, and for things that slide.
constexpr float Margin = 0.25f;
/// A thing run into is had for good, where a thing thrown at only gains a little.
constexpr float TouchWeight = 8;

// A countdown of 0 gives 6, one of 2 gives 4, and large ones approach 3, still above the 2 of any
// other hoop.
float WorthOfThrowingAt(const HoopBase& hoop) {
    if (!dynamic_cast<const HoopLevelEnd*>(&hoop)) return 2;
    // The weakest hoop of a row, so that the throws are not spread over several.
    return 3 + 3 / (1 + std::max(hoop.CurrentCountDown, 0.f));
}

float WorthOfThrowingAt(const ShootingGateEntity& gate) {
    if (gate.shootingGateType >= ShootingGateTypes::Double) return 5;
    return gate.gateValue >= gate.MaxGateValue ? 0.5f : gate.gateValue >= 0 ? 3 : 1.5f;
}

float WorthOfThrowingAt(const CollectableBallEntity& ball) {
    return ball.BallValue() >= ball.MaximumBallValue() ? 0.5f : ball.BallValue() >= 0 ? 4 : 2.5f;
}

/// Grows with the value, but never past 1 either way.
float Saturated(float value) {
    // 5 gives 0.5, 45 gives 0.9 and -5 gives -0.5; the added 5 also keeps the divisor above zero.
    return value / (std::abs(value) + 5);
}

float WorthOfPassing(const GateBase& gate) {
    const auto* shooting = dynamic_cast<const ShootingGateEntity*>(&gate);
    if (!shooting) return 5;
    if (shooting->IsBarrierActive()) return 0;
    switch (shooting->shootingGateType) {
        case ShootingGateTypes::Triple: return 4.5f;
        case ShootingGateTypes::Double: return 4;
        case ShootingGateTypes::Speed: return 3 * Saturated(gate.gateValue);
        case ShootingGateTypes::Distance: return 2.5f * Saturated(gate.gateValue);
    }
    return 0;
}

}  // namespace

Pilot::Pilot(Driver& driver)
    : _driver(driver),
      _hoops(FindAll<HoopBase>()),
      _gates(FindAll<GateBase>()),
      _balls(FindAll<CollectableBallEntity>()),
      _money(FindAll<CollectableMoneyStack>(Search::IncludeInactive)) {}

void Pilot::Steer() {
    if (_driver.Seconds() >= _nextChoice) {
        // At 60 frames a second this comes round every sixth frame: five last 0.083 seconds, which
        // is too short, and six last 0.1.
        _nextChoice = _driver.Seconds() + SecondsBetweenChoices;
        _lane = ChooseLane();
    }
    DragTowards(_lane);
}

Vec3 Pilot::SquadPosition() const {
    return _driver.Squad()->PlayerTransform().Position();
}

Vec2 Pilot::Limits() const {
    const PlayerController& squad = *_driver.Squad();
    const auto& limits = squad.playerMovement->swerveLimitsList;
    // One shooter uses the first entry, and counts beyond the list share the last. The squad needs
    // at least one shooter, as there is no entry for none.
    return limits.at(std::min<std::size_t>(squad.CurrentCharacterCount(), limits.size()) - 1);
}

void Pilot::AddMark(std::vector<Mark>& marks, Ref<Collider> collider, float worth, float nearest,
                    float farthest) const {
    if (!collider || !collider->IsLive()) return;
    const float distance = collider->Object().Position().z - SquadPosition().z;
    if (distance < nearest || distance > farthest) return;
    const Bounds bounds = collider->WorldBounds();
    const Mark mark{bounds.min.x, bounds.max.x, distance, worth};
    // Keeps the list sorted by distance, which `WorthOfLane` relies on to find the nearest target
    // first.
    marks.insert(std::ranges::upper_bound(marks, distance, {}, &Mark::distance), mark);
}

Pilot::Outlook Pilot::LookAhead() const {
    Outlook outlook;
    const BallThrower& thrower = *_driver.Squad()->characterCreator->Characters.front()->ballThrower;
    const auto addTarget = [&](const auto& target) {
        if (target.Object().Layer() != LayerNames::HIT_ABLE_WITH_BALL_INT) return;
        AddMark(outlook.targets, target.Object().template Get<Collider>(), WorthOfThrowingAt(target),
                thrower.minRangeToHit, thrower.shootDistance + thrower.distanceFix);
    };
    const auto addTouch = [&](std::vector<Mark>& marks, Ref<Collider> collider, float worth) {
        // Half a unit behind the squad still counts, so something it is just passing does not
        // vanish from the reckoning.
        AddMark(marks, collider, worth, -0.5f, TouchRange);
    };

    for (const auto& hoop : _hoops) {
        if (!hoop || !hoop->IsHoopActive) continue;
        addTarget(*hoop);
        // A row that still stands has no way through, and running from it would only spread the throws.
        const Ref<HoopLevelEnd> wall = hoop.As<HoopLevelEnd>();
        if (wall && wall->boxCollider->size == wall->shrinkedColliderSize)
            addTouch(outlook.pickUps, wall->boxCollider, -10);
    }
    for (const auto& gate : _gates) {
        if (!gate) continue;
        if (const auto shooting = gate.As<ShootingGateEntity>()) addTarget(*shooting);
        addTouch(outlook.gates, gate->boxCollider, WorthOfPassing(*gate));
    }
    for (const auto& ball : _balls) {
        if (!ball) continue;
        // A ball that is no use to run into can still be thrown at, so this comes before the check
        // that skips it.
        addTarget(*ball);
        if (ball->IsBarrierActive() || ball->BallValue() <= 0 || ball->Object().Layer() == LayerNames::DEFAULT_INT)
            continue;
        addTouch(outlook.pickUps, ball->collectableTrigger->Object().Get<Collider>(),
                 1 + 2 * Saturated(ball->BallValue()));
    }
    for (const auto& money : _money) {
        // Inactive stacks were gathered too, so `AddMark` decides at each look whether the
        // collider is live.
        if (money && !money->IsCollected) addTouch(outlook.pickUps, money->Object().Get<Collider>(), 2);
    }
    return outlook;
}

float Pilot::WorthOfLane(float x, const Outlook& outlook) const {
    const PlayerController& squad = *_driver.Squad();
    const float shift = x - SquadPosition().x;
    float worth = 0;

    const float aim = squad.characterCreator->Characters.front()->MainShootingPosition->Position().x + shift;
    // The first match is the nearest, as the targets are sorted; whatever stands behind it earns
    // the lane nothing.
    const auto target =
        std::ranges::find_if(outlook.targets, [aim](const Mark& mark) { return aim > mark.left && aim < mark.right; });
    if (target != outlook.targets.end() && squad.IsCharactersShooting()) {
        // 0 at the centre and 1 at either edge. A worth of 6 at distance 15 adds 3 when aimed at
        // the centre and 2.1 at the edge.
        const float offCenter = std::abs(2 * aim - target->left - target->right) / (target->right - target->left);
        worth += target->worth * (1 - 0.3f * offCenter * offCenter) / (1 + target->distance / 15);
    }

    const Bounds body = squad.playerInteraction->boxCollider->WorldBounds();
    const auto touches = [&](const Mark& mark, float margin) {
        return body.max.x + shift + margin > mark.left && body.min.x + shift - margin < mark.right;
    };
    // A worth of 2 at distance 3 comes to 8 * 2 / 2 = 8. Things slightly behind count as distance
    // 0, which keeps the divisor at 1 or more.
    const auto weighed = [](const Mark& mark) {
        return TouchWeight * mark.worth / (1 + std::max(mark.distance, 0.f) / 3);
    };
    const auto crosses = [&](const Mark& mark) {
        return body.max.x + std::max(shift, 0.f) > mark.left && body.min.x + std::min(shift, 0.f) < mark.right;
    };
    for (const Mark& mark : outlook.pickUps) {
        // A positive margin also counts near misses and a negative one asks for a clear overlap,
        // so losses weigh in early and gains only when sure.
        if (touches(mark, mark.worth < 0 ? Margin : -Margin)) worth += weighed(mark);
        // Something harmful close by counts again if the body would sweep over it on the way, even
        // where the lane itself is clear.
        if (mark.worth < 0 && mark.distance < CrossingRange && crosses(mark)) worth += weighed(mark);
    }

    // Of two gates touched at once either may count, so the worse one is reckoned with.
    std::optional<float> gateWorth;
    for (const Mark& gate : outlook.gates) {
        if (!touches(gate, Margin)) continue;
        // A gate that is only grazed can lower the score but not raise it.
        const float own = touches(gate, -Margin) ? weighed(gate) : std::min(weighed(gate), 0.f);
        gateWorth = std::min(gateWorth.value_or(own), own);
    }
    return worth + gateWorth.value_or(0);
}

float Pilot::ChooseLane() const {
    constexpr float CostOfAUnitSideways = 0.04f;
    const Outlook outlook = LookAhead();
    const Vec2 limits = Limits();
    // Rounding up keeps the spacing within `LaneStep` and includes both limits: a width of 0.9
    // gives 5 steps of 0.18.
    const int steps = CeilToInt((limits.y - limits.x) / LaneStep);
    float best = _lane, bestWorth = -Infinity;
    for (int step = 0; step <= steps; ++step) {
        const float x = Lerp(limits.x, limits.y, static_cast<float>(step) / static_cast<float>(steps));
        const float worth = WorthOfLane(x, outlook) - CostOfAUnitSideways * std::abs(x - _lane);
        // On a tie the earlier lane stays. With nothing ahead, the sideways cost lets the lane
        // nearest to the last choice win.
        if (worth <= bestWorth) continue;
        best = x;
        bestWorth = worth;
    }
    return best;
}

void Pilot::DragTowards(float x) {
    const Vec2 limits = Limits();
    const float unitsPerScreen =
        _driver.Manager()->gameConfig->gamePlayVariables.swipeSensitivity * (limits.y - limits.x);
    const float reach = FingerSpeed * static_cast<float>(_driver.GetHost().FrameSeconds());
    // With 4 units to a screen, a target 1 unit away needs a drag of 0.25; at 60 frames a second
    // the reach is 0.05, so it takes five frames.
    const float drag = std::clamp((std::clamp(x, limits.x, limits.y) - _heading) / unitsPerScreen, -reach, reach);
    const Vec2 finger = _driver.PointerPosition() + Vec2(drag, 0);

    // At the edge of the screen the finger takes a new grip. That, and a new shooter, stop the squad where it is.
    const int shooters = _driver.Squad()->CurrentCharacterCount();
    if (!_driver.IsPressed() || finger.x < 0 || finger.x > 1) {
        _driver.Press(Grip);
    } else if (shooters != std::exchange(_shooters, shooters)) {
        _driver.Step();
    } else {
        _heading += drag * unitsPerScreen;
        return _driver.Move(finger);
    }
    // Only the first two branches get here. The squad's real place replaces the sum of past drags,
    // or later drags would start from a wrong heading.
    _heading = std::clamp(SquadPosition().x, limits.x, limits.y);
}
