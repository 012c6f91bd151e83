#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class CollectableBallEntity;
class CollectableMoneyStack;
class Collider;
class Driver;
class GateBase;
class HoopBase;

/// Steers one run: it weighs every lane by what the squad would throw at and run into there, and drags towards the
/// best one.
class Pilot {
public:
    /// Looks the track over.
    explicit Pilot(Driver& driver);

    /// Runs one frame.
    void Steer();

private:
    /// Something ahead, as a stretch across the track.
    struct Mark {
        float left, right;
        /// From the squad.
        float distance;
        float worth;
    };
    /// What lies ahead, nearest first.
    struct Outlook {
        std::vector<Mark> targets, gates, pickUps;
    };

    [[nodiscard]] Outlook LookAhead() const;
    void AddMark(std::vector<Mark>& marks, Ref<Collider> collider, float worth, float nearest, float farthest) const;
    [[nodiscard]] float WorthOfLane(float x, const Outlook& outlook) const;
    [[nodiscard]] float ChooseLane() const;
    [[nodiscard]] Vec2 Limits() const;
    [[nodiscard]] Vec3 SquadPosition() const;
    void DragTowards(float x);

    Driver& _driver;
    std::vector<Ref<HoopBase>> _hoops;
    std::vector<Ref<GateBase>> _gates;
    std::vector<Ref<CollectableBallEntity>> _balls;
    std::vector<Ref<CollectableMoneyStack>> _money;

    float _lane = 0;
    double _nextChoice = 0;
    /// Where the drag so far is taking the squad.
    float _heading = 0;
    int _shooters = 0;
};
