#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "progression/career/i_transfer_offer_manager.h"

class IHyperCasualPreferencesManager;

/// Holds the offers in career order, and the saved place among them.
class TransferOfferManager final : public Component, public ITransferOfferManager {
public:
    std::vector<TransferOfferData> transferOfferDataList;
    std::vector<float> constantUpgradeValues;

    void Inject(Injector& inject) override;
    void Initialize();

    [[nodiscard]] int FirstTransferOfferLevel() const override { return 3; }
    [[nodiscard]] const TransferOfferData* GetTargetTransferOfferData() const override;
    void IncreaseTargetTransferOffer() override;
    [[nodiscard]] const TransferOfferData* GetTransferDataWithLeagueID(LeagueId id) const override;
    [[nodiscard]] const TeamUpgradeData* GetTeamUpgradeDataWithID(TeamId teamId) const override;
    [[nodiscard]] int CurrentOfferId() const override { return _currentOfferId; }
    CallbackList<int>& OnOfferIdChanged() override { return _onOfferIdChanged; }
    [[nodiscard]] bool IsReachedMax() const;

    /// Authoring: gives row j of every offer item j of `constantUpgradeValues` as its success and its income.
    void SetConstantUpgradeValues();

private:
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    int _currentOfferId = 0;
    CallbackList<int> _onOfferIdChanged;
};
