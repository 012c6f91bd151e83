/*
 * Switches views on and off through their canvas, which OnViewCreated must have fetched before
 * Show or Hide is called. Popups go another way: their controller activates the object itself, and
 * Hide hands the popup back to it so that the next in the queue can follow.
 */
#include "foundation/core/base_view.h"

#include <stdexcept>

#include "engine/injection/injector.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "foundation/core/base_scene.h"
#include "foundation/utils/safe_area.h"

namespace Tamvel::Core {

void BaseView::Inject(Injector& inject) {
    inject(_scene);
}

void BaseView::OnViewCreated() {
    _canvas = Object().Get<Canvas>();
    if (_enableSafeArea) _safeArea = Object().Add<Utils::SafeArea>();
}

void BaseView::OnViewFrame() {
    if (!_updateEveryFrame && _safeArea) _safeArea->Refresh();
}

void BaseView::OnDispose() {
    Tweens::Kill(*this);
}

void BaseView::Show() {
    _canvas->SetEnabled(true);
    OnShow();
}

void BaseView::Hide() {
    // OnHide runs while the canvas is still on, just as OnShow runs after it is switched on.
    OnHide();
    _canvas->SetEnabled(false);
}

void BasePopupView::Show() {
    throw std::logic_error("You cannot call Show() method of PopupView directly.");
}

void BasePopupView::Hide() {
    GetScene()->GetPopupController().HidePopupView(*this);
}

}  // namespace Tamvel::Core
