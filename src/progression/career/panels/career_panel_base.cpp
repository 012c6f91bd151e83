/*
 * Locks or unlocks a career page as the transfer offer id moves, and shows the page of the chosen
 * tab. Initialize applies the current id by hand and then subscribes, so later changes reach the
 * same SetAccessible; derived panels hook in by overriding Lock and UnLock. The collection
 * initialises its panels before hiding them, and Open then picks by tab type.
 */
#include "progression/career/panels/career_panel_base.h"

#include "engine/injection/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "progression/career/i_transfer_offer_manager.h"

void CareerPanelBase::Inject(Injector& inject) {
    inject(_transferOfferManager, CareerView, PreferencesManager);
}

void CareerPanelBase::Initialize() {
    SetLockedText();
    SetAccessible(_transferOfferManager->CurrentOfferId());
    Subscribe();
}

void CareerPanelBase::SetProductIsOpen(bool status) {
    Object().SetActive(status);
    // The explanation and background are shared, so a panel being hidden must not write to them,
    // or it could replace those of the one on show.
    if (!status) return;
    SetExplanationText(productExplanation);
    SetBackGround(productBackGround);
}

void CareerPanelBase::Subscribe() {
    _transferOfferManager->OnOfferIdChanged().Add(this, &CareerPanelBase::SetAccessible);
}

void CareerPanelBase::UnSubscribe() {
    // Also reached through OnDestroy, where the reference may be empty.
    if (_transferOfferManager) _transferOfferManager->OnOfferIdChanged().Remove(this);
}

void CareerPanelBase::Lock() {
    lockedText->Object().SetActive(true);
}

void CareerPanelBase::UnLock() {
    lockedText->Object().SetActive(false);
}

void CareerPanelBase::Present() {
    CareerView->SetInitialTab(tabType);
    CareerView->Open();
}

void CareerPanelBase::SetAccessible(int offerId) {
    // With accessibleLeagueIndex 1, offer 0 is locked and offer 1 is open.
    if (offerId < accessibleLeagueIndex) {
        Lock();
    } else {
        UnLock();
    }
}

void CareerPanelBase::SetLockedText() {
    lockedText->text = lockedExplanation;
}

void CareerPanelBase::SetExplanationText(const std::string& str) {
    explanation->text = str;
}

void CareerPanelBase::SetBackGround(SpritePtr sprite) {
    backGround->sprite = std::move(sprite);
}

void CareerPanelCollection::Initialize() {
    InitializeScrolls();
    DisableAllProduct();
}

void CareerPanelCollection::InitializeScrolls() {
    for (const auto& panel : careerPanels) panel->Initialize();
}

void CareerPanelCollection::DisableAllProduct() {
    for (const auto& panel : careerPanels) panel->SetProductIsOpen(false);
}

void CareerPanelCollection::Open(CareerTabType tabType) {
    for (const auto& panel : careerPanels) panel->SetProductIsOpen(panel->TabType() == tabType);
}
