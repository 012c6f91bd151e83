#pragma once

#include <utility>

#include "engine/injection/injector.h"
#include "sdk/i_social_sdk.h"
#include "sdk/local/event_journal.h"

/// Stands in for the social network: it is ready a frame after it is started, and writes its events to the journal.
class LocalSocialSdk final : public Injectable, public ISocialSdk, public ITickable {
public:
    void Inject(Injector& inject) override { inject(_journal); }

    void Start(Action<> onComplete) override {
        _isStarting = true;
        _onComplete = std::move(onComplete);
    }

    void Tick() override {
        if (!std::exchange(_isStarting, false)) return;
        _isInitialized = true;
        _onComplete();
    }

    [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }
    void LogAppEvent(const std::string& name) override { _journal->RecordSocialEvent(name); }

private:
    Ref<EventJournal> _journal;
    Action<> _onComplete;
    bool _isStarting = false;
    bool _isInitialized = false;
};
