/*
 * Two back-ends take the same four level events for different services, so the game can report
 * through one interface and not care who listens. The installer creates both and binds them to
 * that interface. The publisher's one holds only its injected SDK, while the social one also has
 * an initialising step and keeps a flag for it.
 */
#pragma once

#include <string_view>

#include "engine/injection/container.h"
#include "services/analytics/i_hyper_casual_analytics_manager.h"

class IAnalyticsSdk;
class ISocialSdk;

namespace Tamvel::Game {

/// Reports to the publisher, for whom a level starts when it is loaded.
class AnalyticsManager final : public Injectable, public IHyperCasualAnalyticsManager {
public:
    void Inject(Injector& inject) override;

    void SendLevelLoadedEvent(int levelName, const LevelText& originalLevelName) override;
    void SendLevelStartedEvent(int levelName, const LevelText& originalLevelName) override;
    void SendLevelFinishedEvent(int levelName, const LevelText& originalLevelName) override;
    void SendLevelFailedEvent(int levelName, const LevelText& originalLevelName) override;

private:
    Ref<IAnalyticsSdk> _sdk;
};

/// Reports to the social network. Events are dropped until that service is ready.
class SocialAnalyticsManager final : public Injectable, public IHyperCasualAnalyticsManager, public IInitializable {
public:
    void Inject(Injector& inject) override;
    void Initialize() override;

    void SendLevelLoadedEvent(int levelName, const LevelText& originalLevelName) override;
    void SendLevelStartedEvent(int levelName, const LevelText& originalLevelName) override;
    void SendLevelFinishedEvent(int levelName, const LevelText& originalLevelName) override;
    void SendLevelFailedEvent(int levelName, const LevelText& originalLevelName) override;

private:
    // Takes no originalLevelName, so that text cannot reach an event that goes through here.
    void Send(std::string_view prefix, int levelName);

    Ref<ISocialSdk> _sdk;
    bool _isInitialized = false;
};

class AnalyticsManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        // Both bindings name the same interface, so reaching both back-ends takes a list such as
        // AnalyticsBackEnds.
        container.Create<AnalyticsManager>().As<IHyperCasualAnalyticsManager>();
        container.Create<SocialAnalyticsManager>().As<IHyperCasualAnalyticsManager>();
    }
};

}  // namespace Tamvel::Game
