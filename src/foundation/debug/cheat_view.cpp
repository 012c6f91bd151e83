/*
 * Offers level stepping and a frame rate label for testing, although OnViewCreated destroys the
 * view's object straight away. Each frame would read the keys and then refresh the label, whose
 * visibility follows the option that the debug console toggles. A level step saves the new indices
 * first and then reloads the game scene, which can start from them.
 */
#include "foundation/debug/cheat_view.h"

#include <fmt/format.h>

#include "engine/host/input.h"
#include "engine/injection/injector.h"
#include "engine/scene/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "foundation/debug/debug_manager.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "foundation/startup/i_scene_manager.h"
#include "foundation/utils/names.h"

namespace {

UiText& AddCornerLabel(SceneObject& parent) {
    SceneObject& object = parent.AddChild("FrameRate");
    auto& rect = object.Add<UiRect>();
    const Vec2 topLeft{0, 1};
    // Anchors and pivot share the parent's top left corner, so a zero position puts the label
    // exactly there, reaching 100 to the right and 50 down.
    rect.SetAnchors(topLeft, topLeft);
    rect.SetPivot(topLeft);
    rect.SetSizeDelta({100, 50});
    rect.SetAnchoredPosition({});
    auto& label = object.Add<UiText>();
    label.color = Rgb(0x00ff00);
    return label;
}

}  // namespace

void CheatView::Inject(Injector& inject) {
    BaseView::Inject(inject);
    inject(_preferencesManager, _sceneManager, _debugManager);
}

void CheatView::OnViewCreated() {
    BaseView::OnViewCreated();
    Object().Destroy();
}

void CheatView::OnViewFrame() {
    BaseView::OnViewFrame();
    if (Input::KeyWentDown(Key::D)) OnNextButtonClicked();
    if (Input::KeyWentDown(Key::A)) OnPreviousButtonClicked();
    if (Input::KeyWentDown(Key::R)) _sceneManager->LoadScene(SceneNames::GAME);
    DrawFrameRate();
}

void CheatView::StepLevel(int step) {
    // Both indices move by the same step, so any distance between them stays: 12 and 4 become 13
    // and 5.
    _preferencesManager->SetLevelIndex(_preferencesManager->LevelIndex() + step);
    _preferencesManager->SetLevelCalculatedIndex(_preferencesManager->LevelCalculatedIndex() + step);
    _sceneManager->LoadScene(SceneNames::GAME);
}

void CheatView::DrawFrameRate() {
    if (!_label) _label = AddCornerLabel(Object());
    _label->style = _guiStyle;
    _label->SetEnabled(_debugManager->DebugOptions().IsShowingFPSEnabled);
    // A zero delta would divide by zero, so the old text stays for that frame. A delta of 0.02
    // gives "FPS: 50".
    if (Time::Delta() > 0) _label->text = fmt::format("FPS: {0}", RoundToInt(1 / Time::Delta()));
}
