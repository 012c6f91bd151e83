/*
 * Builds a path when the object is created and loops the icon along it until the object is
 * destroyed.
 */
#include "screens/widgets/drag_and_drop_ui_entity.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_rect.h"

void DragAndDropUIEntity::OnCreate() {
    SceneObject& icon = _tapIconTransform->Object();
    for (const SceneObject* child : icon.Children()) {
        // Child positions are relative to the icon, so its own is added: (10, 5) under an icon at
        // (100, 50) gives (110, 55).
        _pathPoints.emplace_back(child->Get<UiRect>()->AnchoredPosition() + _tapIconTransform->AnchoredPosition(), 0);
    }
    Tweens::LocalPath(this, icon, _pathPoints, 2, Tweens::PathType::CatmullRom, 10)
        .SetLoops(-1)
        .SetEase(Ease::Linear)
        .SetTarget(this);
}

void DragAndDropUIEntity::OnDestroy() {
    Tweens::Kill(*this);
}
