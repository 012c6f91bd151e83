/*
 * Moves a drawn finger with the pointer and tilts it on each press. Every frame handles the toggle
 * key, then the position, then the press or release. Hiding the finger stops none of this, so it
 * comes back at the pointer's current place.
 */
#include "foundation/debug/finger_pointer_entity.h"

#include "engine/graphics/camera.h"
#include "engine/host/input.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

void FingerPointerEntity::Update() {
    CheckToggleFinger();
    UpdateFingerPosition();
    if (IsScreenTapped()) {
        OnClick();
    } else if (IsScreenReleased() && _isClicked) {
        OnRelease();
    }
}

void FingerPointerEntity::CheckToggleFinger() {
    if (!Input::KeyWentDown(Key::E)) return;
    _isActive = !_isActive;
    finger->SetActive(_isActive);
}

void FingerPointerEntity::UpdateFingerPosition() {
    const Vec3 pointer(Input::PointerPosition(), 1);
    // An overlay canvas takes the pointer's screen position as it is; a camera canvas needs it
    // turned into a world point. In other modes the finger stays put.
    if (canvas->mode == CanvasMode::Overlay) finger->SetPosition(pointer);
    if (canvas->mode == CanvasMode::Camera) finger->SetPosition(uiCamera->ScreenToWorldPoint(pointer));
}

bool FingerPointerEntity::IsScreenTapped() {
    return Input::PointerWentDown();
}

bool FingerPointerEntity::IsScreenReleased() {
    return Input::PointerWentUp();
}

void FingerPointerEntity::OnClick() {
    _isClicked = true;
    PlayTouchDownAnimation();
}

void FingerPointerEntity::OnRelease() {
    _isClicked = false;
    PlayTouchUpAnimation();
}

void FingerPointerEntity::PlayTouchDownAnimation() {
    Tweens::LocalRotate(this, *finger, {50, 0, 0}, TouchAnimationsDuration);
}

void FingerPointerEntity::PlayTouchUpAnimation() {
    Tweens::LocalRotate(this, *finger, {}, TouchAnimationsDuration);
}
