#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class IAdManager;
class Image;
class ITransactionController;
class RewardedPopupView;
class SignalBus;
class SkipItUiEntity;
class UiText;
enum class RewardedAdId;
enum class RewardedAdOutcome;

/// Offers one boost for a skip-it or a video. However it is tapped, it grants at most once and closes exactly once
/// for each opening.
class RewardPopup : public Component {
public:
    Ref<UiText> freeText;
    Ref<SkipItUiEntity> skipItUiEntity;
    Ref<Image> clapperImage;

    /// Raised when it has closed.
    CallbackList<> Disabled;

    void Inject(Injector& inject) override;
    void Initialize();
    void Enable();

protected:
    [[nodiscard]] virtual RewardedAdId GetRewardedAdId() const = 0;
    /// Fills the view with what is on offer now.
    virtual void OnPopupEnabled() = 0;
    virtual void FireSignal() = 0;

    Ref<SignalBus> _signalBus;
    Ref<RewardedPopupView> PopupView;

private:
    void OnEnable() override { OnPopupEnabled(); }

    void Disable();
    void SetIsClapperActive(bool status);
    void OnClickClaimButton();
    void OnClickRejectButton();
    void RewardedAdCompletionHandler(RewardedAdOutcome result);

    Ref<IAdManager> _adManager;
    Ref<ITransactionController> _transaction;
    bool _canGetWithSkipIt = false;
    bool _awaitsAnswer = false;
};
