/*
 * Keeps at most one popup active and the rest waiting in a queue. ShowPopupView creates a popup
 * inactive, initialises it and queues it; NotifyPopupList then promotes the front one if no other
 * is active. Hiding the active popup plays its animation, destroys it and calls NotifyPopupList
 * again. With A active and B queued, hiding A therefore brings up B.
 */
#include "foundation/core/popup_controller.h"

#include <algorithm>
#include <utility>

#include "engine/core/data_node.h"
#include "engine/injection/container.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "foundation/core/base_scene.h"

namespace Tamvel::Core {

PopupController::PopupController(BaseScene& owner, PopupPathTable popupViewPrefabPaths)
    : scene(owner), _popupViewPrefabPaths(std::move(popupViewPrefabPaths)) {}

void PopupController::HidePopupView(BasePopupView& popupView) {
    const Ref<BasePopupView> popup = popupView;
    // A popup that is still waiting was never shown, so it goes without an animation and the
    // active one is left alone.
    if (popup != _activePopupView) {
        std::erase(_popupQueue, popup);
        HideAndDestroyPopupView(popupView);
        return;
    }
    // Emptied before the animation, because finish may run within the call below, and
    // NotifyPopupList promotes nothing while a popup is active.
    _activePopupView = {};
    const auto finish = [this, popup] {
        // The popup may have been destroyed while its animation ran; the queue must move on even
        // so.
        if (popup) HideAndDestroyPopupView(*popup);
        NotifyPopupList();
    };
    popupView.OnHidePopupAnimation({this, finish});
}

bool PopupController::HasPopupViewInQueue() const {
    return std::ranges::any_of(_popupQueue, [](const auto& popup) { return static_cast<bool>(popup); });
}

ObjectTemplate PopupController::FindTemplate(const std::string& name) const {
    std::string path;
    if (!_popupViewPrefabPaths.TryGetValue(name, path)) {
        throw ContentError("The scene's popup table has no row '" + name + "'.");
    }
    const auto source = Resources::Load<ObjectTemplate>(path);
    if (!source) throw ContentError("The popup '" + name + "' has no template at '" + path + "'.");
    return *source;
}

SceneObject& PopupController::CreateInactive(const ObjectTemplate& source) {
    SceneObject& object = scene.Container->Instantiate(source, scene.PopupCanvas->Object());
    object.SetActive(false);
    return object;
}

void PopupController::ThrowLacksComponent(const ObjectTemplate& source, const std::type_info& type) {
    throw ContentError("The popup template '" + source.name + "' has no " + TypeName(type) + ".");
}

void PopupController::HideAndDestroyPopupView(BasePopupView& popupView) {
    popupView.Object().SetActive(false);
    popupView.OnHide();
    // Both callbacks run before Destroy, so they still have their object to work with.
    popupView.OnDispose();
    popupView.Object().Destroy();
}

void PopupController::NotifyPopupList() {
    // Queued popups can be destroyed from elsewhere; dropping them first means that the front one
    // can be dereferenced.
    std::erase_if(_popupQueue, [](const auto& popup) { return !popup; });
    if (_activePopupView || _popupQueue.empty()) return;
    BasePopupView& popup = *_popupQueue.front();
    _popupQueue.pop_front();
    // Set before OnShow, so that a popup requested from inside it waits its turn.
    _activePopupView = popup;
    popup.Object().SetActive(true);
    popup.OnShow();
    popup.OnShowPopupAnimation({});
}

}  // namespace Tamvel::Core
