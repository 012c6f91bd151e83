/*
 * Places the drawn camera from the virtual ones and converts between world and screen. `UpdateAll`
 * evaluates the live virtual cameras, picks a leader by priority and has the main camera follow
 * it. An evaluation runs the body, aim and noise stages in that order, letting extensions adjust
 * the state after each. `Follow` blends a list of shots into one state, and `HalfView` supplies
 * the visible extent to both the projection and the point conversions, which keeps them in
 * agreement.
 */
#include "engine/graphics/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/graphics/live_components.h"
#include "engine/graphics/sky.h"
#include "engine/host/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace {

// What a noise gain of 1 amounts to.
constexpr float ShakeDistance = 0.12f;
constexpr float ShakeDegrees = 0.6f;

/// A smooth wobble within -1..1 on each axis that never visibly repeats.
Vec3 Wobble(double phase) {
    const auto wave = [phase](double rate, double shift) {
        // The weights add up to 1, which keeps the sum within -1..1.
        return 0.65 * std::sin(phase * rate + shift) + 0.35 * std::sin(phase * rate * 2.31 + shift * 3);
    };
    return Vec3(wave(2.9, 0), wave(3.7, 1.3), wave(2.3, 4.1));
}

CameraState Blend(const CameraState& from, const CameraState& to, float t) {
    return {glm::mix(from.rawPosition, to.rawPosition, t), Slerp(from.rotation, to.rotation, t),
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace

Ref<Camera> Camera::Main() {
    Ref<Camera> last;
    Live<Camera>().ForEach([&last](Camera& camera) { last = camera; });
    return last;
}

Vec2 Camera::HalfView(float distance) const {
    const Vec2 screen = Screen::Size();
    const float aspect = screen.x / screen.y;
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    // With `narrowestAspect` 1 and a screen of aspect 0.5 both halves double, so the width equals
    // that of a square screen. At 0 the factor stays 1.
    return Vec2(aspect, 1) * halfHeight * std::max(narrowestAspect / aspect, 1.f);
}

Mat4 Camera::ViewMatrix() const {
    // The conjugate inverts a unit rotation. `translate` multiplies on the right, so a point is
    // first moved by the negated position and then turned.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfView(nearPlane);
    // Nothing is drawn past the end of the fog; the margin of 1 keeps the depth range from
    // collapsing.
    const float farPlane = std::max(CurrentSky()->fogEnd, nearPlane + 1);
    // The angle is worked back from `half`, because `fieldOfView` alone would miss the widening
    // for narrow screens.
    return orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::perspective(2 * std::atan(half.y / nearPlane), half.x / half.y, nearPlane, farPlane);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    // Pixels become -1..1 and then distances: on a screen 800 wide, x = 600 gives 0.5, halfway
    // from the centre to the right edge.
    const Vec2 across = (Vec2(point) / Screen::Size() * 2.f - 1.f) * HalfView(point.z);
    return Object().Position() + Object().Rotation() * Vec3(across, point.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 seen = TransformPoint(ViewMatrix(), point);
    const Vec2 half = HalfView(seen.z);
    // At distance 0 a perspective view has no extent, so the point goes to the screen's centre
    // instead of being divided by zero.
    const Vec2 across = half.y != 0 ? Vec2(seen) / half : Vec2(0);
    return {(across + 1.f) / 2.f * Screen::Size(), seen.z};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorldPoint({point, nearPlane});
    // Two depths under the same pixel give the direction, which works for perspective and
    // orthographic views alike.
    return {origin, Normalized(ScreenToWorldPoint({point, nearPlane + 10}) - origin)};
}

void Camera::UpdateAll() {
    const float deltaTime = Time::Delta();
    Ref<VirtualCamera> leader;
    Live<VirtualCamera>().ForEach([&](VirtualCamera& candidate) {
        // Guarded one by one, so that an exception in one camera does not keep the others from
        // being evaluated.
        Guarded([&] { candidate.Evaluate(deltaTime); });
        if (!leader || candidate.priority > leader->priority) leader = candidate;
    });
    const Ref<Camera> camera = Main();
    if (camera && leader) camera->Follow(*leader, deltaTime);
}

void Camera::Follow(VirtualCamera& leader, float deltaTime) {
    const Ref<VirtualCamera> current = _shots.empty() ? nullptr : _shots.back().source;
    // A new shot starts only when the current source is gone, not live or outranked; a rival of
    // equal priority does not cut in.
    if (!current || !current->IsLive() || current->priority < leader.priority) _shots.push_back({leader});

    CameraState state;
    std::ptrdiff_t firstSeen = 0;
    for (std::ptrdiff_t i = 0; i < std::ssize(_shots); ++i) {
        Shot& shot = _shots[i];
        // A shot whose source was destroyed keeps its last state, so the blend away from it stays
        // smooth.
        if (shot.source) shot.state = shot.source->_state;
        shot.seconds += deltaTime;
        // A fully blended shot hides all before it, so the result restarts here and the older ones
        // are erased after the loop. The first has nothing beneath it and counts in full.
        if (i == 0 || shot.seconds >= blendSeconds) {
            state = shot.state;
            firstSeen = i;
        } else {
            state = Blend(state, shot.state, glm::smoothstep(0.f, blendSeconds, shot.seconds));
        }
    }
    _shots.erase(_shots.begin(), _shots.begin() + firstSeen);

    Object().SetPosition(state.rawPosition);
    Object().SetRotation(state.rotation);
    fieldOfView = state.fieldOfView;
}

void Camera::OnEnable() {
    Live<Camera>().Add(*this);
}

void Camera::OnDisable() {
    Live<Camera>().Remove(*this);
}

void VirtualCamera::Evaluate(float deltaTime) {
    // Built afresh each time, so that shake and extension changes do not pile up from frame to
    // frame.
    _state = {follow ? follow->Position() + followOffset : Object().Position(), Object().Rotation(), fieldOfView};
    FinishStage(CameraStage::Body, deltaTime);

    if (lookAt) {
        const Vec3 towards = Normalized(lookAt->Position() + lookAtOffset - _state.rawPosition);
        // With the target at the eye there is no direction, and the object's own rotation stays.
        if (towards != Vec3(0)) _state.rotation = LookRotation(towards);
    }
    FinishStage(CameraStage::Aim, deltaTime);

    if (const auto noise = Object().Get<CameraNoise>(); noise && noise->IsLive() && noise->amplitudeGain != 0) {
        const double phase = Time::Elapsed() * noise->frequency;
        // Turned by the rotation so that the shake follows the view's own axes; done before the
        // rotation itself is shaken.
        _state.rawPosition += _state.rotation * Wobble(phase) * (noise->amplitudeGain * ShakeDistance);
        _state.rotation *= FromEuler(Wobble(phase + 17) * (noise->amplitudeGain * ShakeDegrees));
    }
    FinishStage(CameraStage::Noise, deltaTime);
}

void VirtualCamera::FinishStage(CameraStage stage, float deltaTime) {
    // Goes by index and reads the size anew, so no iterator is held should an extension change the
    // component list.
    for (std::size_t i = 0; i < Object().Components().size(); ++i) {
        auto* extension = dynamic_cast<CameraExtension*>(Object().Components()[i].get());
        if (extension && extension->IsLive()) extension->AfterStage(*this, stage, _state, deltaTime);
    }
}

void VirtualCamera::OnEnable() {
    Live<VirtualCamera>().Add(*this);
}

void VirtualCamera::OnDisable() {
    Live<VirtualCamera>().Remove(*this);
}
