/*
 * Builds one endless tween sequence when the component starts, with steps chosen by `type` and a
 * wait at the end of each loop. Disabling rewinds that sequence and enabling restarts it, so the
 * steps are not built again.
 */
#include "screens/widgets/tween_apllier_entity.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

void TweenApllierEntity::PauseTween() {
    _sequence.Rewind();
}

void TweenApllierEntity::ResumeTween() {
    _sequence.Restart();
}

void TweenApllierEntity::OnStart() {
    _sequence = Tweens::NewSequence(this);
    AppendSteps();
    // Drawn once, so an object keeps its own wait, between 0.9 and 1.1 at the default interval,
    // and objects started together drift apart.
    const float jitter = isRandomizationActive ? Random::Fresh().Range(-0.1f, 0.1f) : 0;
    _sequence.AppendInterval(tweenInterval + jitter).SetLoops(-1);
}

void TweenApllierEntity::AppendSteps() {
    // The peak scale: a `strength` of 5 gives 1.25, while 4 gives 1, the resting scale, and so no
    // pulse.
    const float swollen = strength * 0.25f;
    switch (type) {
        case SequenceType::Rotating:
            for (const float angle : {strength, -strength, 0.f}) {
                _sequence.Append(Tweens::LocalRotate(this, Object(), {0, 0, angle}, 0.2f));
            }
            return;
        case SequenceType::Scaling:
            _sequence.Append(Tweens::Scale(this, Object(), swollen, 0.2f));
            _sequence.Append(Tweens::Scale(this, Object(), 1.f, 0.2f));
            return;
        case SequenceType::Bubble:
            _sequence.Append(Tweens::Scale(this, Object(), swollen, 0.5f).SetEase(Ease::OutElastic));
            _sequence.Append(Tweens::Scale(this, Object(), 1.f, 0.2f).SetEase(Ease::OutExpo));
            return;
    }
    throw std::out_of_range("Unknown SequenceType");
}
