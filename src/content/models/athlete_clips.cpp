/*
 * Computes the athlete's animation clips from formulas and a short table of key poses, and wires
 * them into two animator controllers. A `Poser` samples a pose function at even phases, and the
 * calls made there add keys to the tracks of the named joints. The shooter idles or runs on its
 * first layer; the shot on the second writes no hips or legs, so these stay with the first. The
 * show-off controller has a single looping state. Both controllers come from the resource cache.
 */
#include "content/models/athlete_clips.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/models/athlete_skeleton.h"
#include "engine/animation/animator.h"
#include "engine/scene/resources.h"
#include "gameplay/squad/character_animation.h"

namespace {

using namespace Skeleton;
using Property = AnimationTrack::Property;

/// Writes a looping clip pose by pose. A positive angle about x swings a hanging limb backwards.
class Poser {
public:
    /// `pose` is asked for evenly spaced phases from 0 to 1.
    static AnimationClip Record(std::string name, float length, int frames,
                                const std::function<void(Poser&, float)>& pose) {
        Poser poser;
        poser._clip = {.name = std::move(name), .length = length, .loops = true};
        // Both ends are recorded, so 16 frames give 17 keys. A pose function must therefore give
        // the same pose at phases 0 and 1, or the loop jumps.
        for (int frame = 0; frame <= frames; ++frame) {
            const float phase = static_cast<float>(frame) / static_cast<float>(frames);
            poser._time = phase * length;
            pose(poser, phase);
        }
        // A member isn't moved on return by itself; without the move the clip would be copied.
        return std::move(poser._clip);
    }

    void Place(const std::string& joint, Vec3 position) {
        KeysOf(joint, Property::Position).push_back({_time, position});
    }

    /// Goes the short way round from the last pose.
    void Turn(const std::string& joint, Vec3 degrees) {
        auto& keys = KeysOf(joint, Property::Angles);
        // Works on each axis alone. After a key of 170, a request for -170 differs by -340, which
        // rounds to -1 turn, so 190 is stored and the joint goes 20 degrees on instead of 340
        // back. Steps between frames must stay under 180 degrees, or the turn goes the other way.
        if (!keys.empty()) degrees -= 360.f * glm::round((degrees - keys.back().value) / 360.f);
        keys.push_back({_time, degrees});
    }

    /// Comes before `Reach` and `Hold`, whose points are in the model's space.
    void TurnChest(Vec3 degrees) {
        Turn("Chest", degrees);
        // Kept for `InChest`, which converts points with the chest turn of the same frame.
        _chest = FromEuler(degrees);
    }

    void Hold(Vec3 ball) { Place("Grip", InChest(ball)); }

    /// Bends the arm so that its wrist gets there, or as near as it can, with the elbow pointing along `elbowHint`.
    void Reach(Side side, Vec3 wrist, Vec3 elbowHint, float wristBend) {
        // Solves the arm as a triangle of upper arm, forearm and the line from shoulder to wrist.
        // Unlike `wrist`, `elbowHint` is used as given, in the chest's space. It must not lie
        // along that line, or it names no side to bend to.
        constexpr float Upper = ShoulderY - ElbowY, Lower = ElbowY - WristY;
        const Vec3 way = InChest(wrist) - Vec3(Sign(side) * ShoulderX, ShoulderY - ChestY, 0);
        const Vec3 along = Normalized(way);
        // Stopping at 99 percent of the arm's length keeps the elbow slightly bent, and keeps the
        // square root below from going negative for points too far away.
        const float span = std::min(glm::length(way), 0.99f * (Upper + Lower));
        // The law of cosines, for the angle at the shoulder. With both bones 1 long and the wrist
        // 1 away, this would be 0.5, or 60 degrees between the upper arm and the line to the
        // wrist.
        const float cosine = (Upper * Upper + span * span - Lower * Lower) / (2 * Upper * span);
        const Vec3 aside = Normalized(elbowHint - along * glm::dot(elbowHint, along));
        const Vec3 arm = along * cosine + aside * std::sqrt(1 - cosine * cosine);

        // At rest the arm points along -y. An upper arm pointing straight ahead, (0, 0, 1), gives
        // a pitch of -90 degrees.
        const Vec3 swing = glm::degrees(Vec3(std::atan2(-arm.z, -arm.y), 0, std::asin(arm.x)));
        // The way from elbow to wrist, seen from the turned shoulder. The arm's twist brings it
        // into the plane in which the elbow bends, so the forearm needs one angle: 0 when
        // straight, -90 at a right angle.
        const Vec3 forearm = glm::inverse(FromEuler(swing)) * Normalized(along * span - arm * Upper);
        Turn(Named("Shoulder", side), swing);
        Turn(Named("Arm", side), {0, glm::degrees(std::atan2(forearm.x, forearm.z)), 0});
        Turn(Named("Forearm", side), {-glm::degrees(std::acos(-forearm.y)), 0, 0});
        Turn(Named("Hand", side), {wristBend, 0, 0});
    }

    /// An arm that hangs from the shoulder, palm inwards.
    void SwingArm(Side side, float pitch, float elbowBend) {
        Turn(Named("Shoulder", side), {pitch, 0, Sign(side) * 13});
        Turn(Named("Arm", side), {0, -Sign(side) * 14, 0});
        Turn(Named("Forearm", side), {-elbowBend, 0, 0});
        Turn(Named("Hand", side), {0, Sign(side) * 80, 0});
    }

    /// Feet apart and flat on the floor, the knees bent by `crouch` degrees.
    void Stand(float crouch) {
        // Thigh and shin lean equally in opposite directions, so the leg's height shrinks by the
        // cosine and the hips must sink with it. The foot comes out level: for a crouch of 13 the
        // turns are -13, 26 and -13.
        Place("Hips", {0, AnkleY + (HipsY - AnkleY) * std::cos(glm::radians(crouch)), 0});
        for (const Side side : Sides) {
            Turn(Named("Thigh", side), {-crouch, Sign(side) * 10, Sign(side) * 6});
            Turn(Named("Shin", side), {2 * crouch, 0, 0});
            Turn(Named("Foot", side), {-crouch, 0, -Sign(side) * 6});
        }
    }

private:
    // Takes the chest joint at its rest height, so the given points sink and rise with the hips
    // when a pose moves them.
    [[nodiscard]] Vec3 InChest(Vec3 point) const { return glm::inverse(_chest) * (point - Vec3(0, ChestY, 0)); }

    // The reference lasts only until another track is added, since the tracks may then move in
    // memory.
    std::vector<AnimationTrack::Key>& KeysOf(const std::string& joint, Property property) {
        for (AnimationTrack& track : _clip.tracks) {
            if (track.object == joint && track.property == property) return track.keys;
        }
        return _clip.tracks.emplace_back(AnimationTrack{joint, property}).keys;
    }

    AnimationClip _clip;
    float _time = 0;
    Quat _chest;
};

// Loops without a seam only if the phase is multiplied by a whole number; an added constant just
// shifts the wave.
float Wave(float phase) {
    return std::sin(2 * Pi * phase);
}

void PoseIdle(Poser& poser, float phase) {
    const float bounce = Wave(2 * phase);
    poser.Stand(13 + 4 * bounce);
    poser.TurnChest({5 + 1.5f * bounce, 4 * Wave(phase), 0});
    poser.Turn("Head", {-5, 9 * Wave(phase + 0.1f), 0});
    for (const Side side : Sides) poser.SwingArm(side, 4 - 3 * bounce, 28 + 6 * bounce);
}

void PoseRun(Poser& poser, float phase) {
    poser.Place("Hips", {0.02f * Wave(phase + 0.25f), HipsY - 0.01f + 0.05f * Wave(2 * phase - 0.2f), 0});
    poser.TurnChest({11, -9 * Wave(phase), 0});
    poser.Turn("Head", {-9, 7 * Wave(phase), 0});
    for (const Side side : Sides) {
        // The right side runs half a cycle behind the left. Arm and thigh of one side take this
        // wave with opposite signs, so each arm swings against its own leg.
        const float own = side == Left ? phase : phase + 0.5f;
        // Squared below, which keeps the knee straighter for longer: halfway up the wave it bends
        // by 14 + 23 = 37 degrees, at the peak by 106.
        const float heelKick = 0.5f + 0.5f * Wave(own + 0.36f);
        poser.Turn(Named("Thigh", side), {-8 - 40 * Wave(own), 0, Sign(side) * 2});
        poser.Turn(Named("Shin", side), {14 + 92 * heelKick * heelKick, 0, 0});
        poser.Turn(Named("Foot", side), {6 - 20 * Wave(own), 0, 0});
        poser.SwingArm(side, 6 + 42 * Wave(own), 82 - 14 * Wave(own));
    }
}

/// One moment of a shot, in the model's space.
struct ShotPose {
    float phase;
    Vec3 chest, ball;
    Vec3 wrist, elbow;
    Vec3 guideWrist, guideElbow;
    /// Of the shooting hand and the guiding one.
    Vec3 wristBends;
};

constexpr float GrabPhase = 0.14f;
constexpr float ReleasePhase = 0.64f;

AnimationClip ShootClip() {
    // clang-format off
    const std::vector<ShotPose> poses{
        // phase       chest          ball                   wrist                  elbow              guiding wrist         its elbow         bends
        {0,            {8, -6, 4},    {-1.0f, 1.4f, 0.5f},   {-0.74f, 1.85f, 0.5f}, {-1, -1, -0.4f},   {0.48f, 1.7f, 0.5f},  {1, -1, -0.4f},   {20, 10, 0}},
        {GrabPhase,    {10, -16, 11}, {-1.1f, 1.36f, 0.5f},  {-1.0f, 1.62f, 0.16f}, {-0.6f, -0.3f, -1}, {0.4f, 1.5f, 0.42f}, {1, -0.6f, -0.8f}, {10, 0, 0}},
        {0.33f,        {8, -10, 4},   {-0.62f, 1.95f, 0.72f}, {-0.72f, 1.62f, 0.46f}, {-0.6f, -1, -0.4f}, {-0.08f, 1.8f, 0.56f}, {1, -1, 0},    {-20, -10, 0}},
        {0.5f,         {-2, 0, -2},   {-0.24f, 2.78f, 0.46f}, {-0.4f, 2.36f, 0.42f}, {-0.8f, -0.7f, 0.7f}, {0.24f, 2.46f, 0.4f}, {1, -0.5f, 0.4f}, {-55, -10, 0}},
        {ReleasePhase, {0, 5, -5},    {-0.2f, 3.17f, 0.5f},  {-0.28f, 2.76f, 0.3f}, {-0.4f, -0.3f, 0.9f}, {0.32f, 2.6f, 0.3f}, {1, -0.3f, 0.4f}, {-15, 0, 0}},
        {0.78f,        {4, 6, -4},    {-0.4f, 2.8f, 0.6f},   {-0.36f, 2.68f, 0.48f}, {-0.2f, -0.6f, 0.8f}, {0.5f, 2.42f, 0.42f}, {1, -0.6f, 0.2f}, {75, 25, 0}},
    };
    // clang-format on
    const auto at = [&poses](float phase, Vec3 ShotPose::*part) {
        AnimationTrack curve;
        for (const ShotPose& pose : poses) curve.keys.push_back({pose.phase, pose.*part});
        // The first pose again at the end, so that the shot closes its loop.
        curve.keys.push_back({1, poses.front().*part});
        return curve.Sample(phase, true);
    };
    // With a length of 1, phases and key times are the same numbers. The 25 frames put a key
    // exactly on the release, as 16 / 25 = 0.64.
    AnimationClip clip = Poser::Record("Shoot", 1, 25, [&at](Poser& poser, float phase) {
        const Vec3 chest = at(phase, &ShotPose::chest), bends = at(phase, &ShotPose::wristBends);
        poser.TurnChest(chest);
        poser.Turn("Head", {-8, 0.4f * chest.y, -0.6f * chest.z});
        poser.Hold(at(phase, &ShotPose::ball));
        poser.Reach(Left, at(phase, &ShotPose::wrist), at(phase, &ShotPose::elbow), bends.x);
        poser.Reach(Right, at(phase, &ShotPose::guideWrist), at(phase, &ShotPose::guideElbow), bends.y);
    });
    clip.events = {{GrabPhase, ShotEvents::GetBallToHand}, {ReleasePhase, ShotEvents::CheckFront}};
    return clip;
}

void PoseShowOff(Poser& poser, float phase) {
    const float bounce = Wave(2 * phase);
    const Vec3 wrist(-0.86f + 0.03f * Wave(phase), 2.1f + 0.03f * bounce, 0.3f);
    poser.Stand(10 + 5 * bounce);
    poser.TurnChest({-2, 5 * Wave(phase), -3});
    poser.Turn("Head", {-12, -8 - 10 * Wave(phase), 4});
    poser.Reach(Left, wrist, {-0.5f, -1, 0}, -12);
    poser.Reach(Right, {0.46f, 1.32f, 0.06f}, {1, 0, -0.4f}, 20);
    poser.Hold(wrist + Vec3(-0.03f, 0.64f, 0.02f));
    // Four turns over 24 frames are 60 degrees a frame. `Turn` would lose the spin at steps of 180
    // or more, so the clip needs more than 8 frames.
    poser.Turn("Grip", {0, 4 * 360 * phase, 0});
}

AnimationClipPtr Share(AnimationClip clip) {
    return std::make_shared<const AnimationClip>(std::move(clip));
}

/// A layer that is in `on` while the parameter is true, and in `off` otherwise.
AnimatorLayer Switch(AnimatorParameter parameter, const AnimatorState& off, const AnimatorState& on, float blendIn) {
    using When = AnimatorTransition::When;
    // Transitions refer to states by name, so the two names must differ. The caller chooses only
    // the blend into `on`; the way back takes 0.2.
    return {{off, on},
            {{off.name, on.name, When::ParameterTrue, parameter, blendIn},
             {on.name, off.name, When::ParameterFalse, parameter, 0.2f}}};
}

}  // namespace

std::shared_ptr<const AnimatorController> ShooterController() {
    return Resources::Cached("Animators/Shooter", [] {
        const AnimatorState idle{"Idle", Share(Poser::Record("Idle", 2.4f, 16, PoseIdle))};
        const AnimatorState run{"Run", Share(Poser::Record("Run", 0.54f, 16, PoseRun))};
        const AnimatorState shoot{"Shoot", Share(ShootClip()), 1, CharacterAnimation::ShootSpeed};
        // "Rest" has no clip, so the upper layer has nothing of its own to play until a shot
        // starts.
        return AnimatorController{{Switch(CharacterAnimation::Run, idle, run, 0.12f),
                                   Switch(CharacterAnimation::Shoot, {"Rest"}, shoot, 0.06f)}};
    });
}

std::shared_ptr<const AnimatorController> ShowOffController() {
    return Resources::Cached("Animators/ShowOff", [] {
        const AnimatorState showOff{"ShowOff", Share(Poser::Record("ShowOff", 2.2f, 24, PoseShowOff))};
        return AnimatorController{{AnimatorLayer{.states = {showOff}}}};
    });
}
