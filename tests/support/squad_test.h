/*
 * Gives tests of the squad short ways to its parts, all reached through the running driver. The
 * accessors dereference live game objects without a check, so a level must have been started, and
 * a reference is good only while that level stands.
 */
#pragma once

#include "engine/injection/signal_bus.h"
#include "gameplay/game_manager.h"
#include "gameplay/shooting/ball_car_entity.h"
#include "gameplay/shooting/ball_thrower.h"
#include "gameplay/squad/character_base.h"
#include "gameplay/squad/character_creator.h"
#include "screens/rewards/reward_signals.h"
#include "support/track_test.h"

/// A laid-out level, with the parts of the squad at hand.
class SquadTest : public TrackTest {
protected:
    /// The record of a player who has a team, with `changes` on top.
    static Json InATeam(const Json& changes = Json::object()) {
        Json record = {{"isCareerTrainingCompleted", true}, {"playerTeamId", 29}, {"playerTeamStanding", 10}};
        // `update` overwrites, so `changes` may replace a default: a `playerTeamId` of 3 takes the
        // place of 29 and leaves the other two members.
        record.update(changes);
        return record;
    }

    [[nodiscard]] PlayerController& Squad() const { return *driver->Squad(); }
    [[nodiscard]] float SquadX() const { return Squad().PlayerTransform().Position().x; }
    [[nodiscard]] CharacterBase& Shooter(std::size_t index = 0) const {
        return *Squad().characterCreator->Characters.at(index);
    }
    [[nodiscard]] BallThrower& Thrower(std::size_t index = 0) const { return *Shooter(index).ballThrower; }
    [[nodiscard]] BallCarEntity& Car() const { return *Squad().ballCarEntity; }

    template <class Signal>
    static void Fire(const Signal& signal) {
        Resolve<SignalBus>()->Fire(signal);
    }
};
