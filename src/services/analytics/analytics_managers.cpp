/*
 * Forwards level events to two services. `AnalyticsManager` passes the level and its text to the
 * publisher's service and needs no more than `Inject`. `SocialAnalyticsManager` joins a prefix and
 * the level number into an event name, and sends nothing until its service has started.
 */
#include "services/analytics/analytics_managers.h"

#include <string>

#include "engine/injection/injector.h"
#include "sdk/i_analytics_sdk.h"
#include "sdk/i_social_sdk.h"

namespace Tamvel::Game {

void AnalyticsManager::Inject(Injector& inject) {
    inject(_sdk);
}

void AnalyticsManager::SendLevelLoadedEvent(int levelName, const LevelText& originalLevelName) {
    _sdk->LevelStarted(levelName, originalLevelName);
}

// Does nothing, because loading has already reported the level as started; sending it here too
// would count it twice.
void AnalyticsManager::SendLevelStartedEvent(int /*levelName*/, const LevelText& /*originalLevelName*/) {}

void AnalyticsManager::SendLevelFinishedEvent(int levelName, const LevelText& originalLevelName) {
    _sdk->LevelCompleted(levelName, originalLevelName);
}

void AnalyticsManager::SendLevelFailedEvent(int levelName, const LevelText& originalLevelName) {
    _sdk->LevelFailed(levelName, originalLevelName);
}

void SocialAnalyticsManager::Inject(Injector& inject) {
    inject(_sdk);
}

void SocialAnalyticsManager::Initialize() {
    // The completion runs even when the start failed, so it asks the service for the result.
    _sdk->Start({this, [this] { _isInitialized = _sdk->IsInitialized(); }});
}

void SocialAnalyticsManager::SendLevelLoadedEvent(int levelName, const LevelText& /*originalLevelName*/) {
    Send("Load-Level-", levelName);
}

void SocialAnalyticsManager::SendLevelStartedEvent(int levelName, const LevelText& /*originalLevelName*/) {
    Send("Start-Level-", levelName);
}

void SocialAnalyticsManager::SendLevelFinishedEvent(int levelName, const LevelText& /*originalLevelName*/) {
    Send("Finish-Level-", levelName);
}

void SocialAnalyticsManager::SendLevelFailedEvent(int levelName, const LevelText& /*originalLevelName*/) {
    Send("Fail-Level-", levelName);
}

void SocialAnalyticsManager::Send(std::string_view prefix, int levelName) {
    // Earlier events are dropped, not queued. Level 7 with the prefix "Start-Level-" is logged as
    // "Start-Level-7".
    if (_isInitialized) _sdk->LogAppEvent(std::string(prefix) + std::to_string(levelName));
}

}  // namespace Tamvel::Game
