#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace Tamvel::Game {

/// The restart level's number where the level table has just wrapped, and otherwise nothing.
using LevelText = std::optional<std::string>;

/// One back-end that hears of the player's way through the levels. `levelName` is the number that the player sees.
class IHyperCasualAnalyticsManager {
public:
    virtual ~IHyperCasualAnalyticsManager() = default;

    virtual void SendLevelLoadedEvent(int levelName, const LevelText& originalLevelName) = 0;
    virtual void SendLevelStartedEvent(int levelName, const LevelText& originalLevelName) = 0;
    virtual void SendLevelFinishedEvent(int levelName, const LevelText& originalLevelName) = 0;
    virtual void SendLevelFailedEvent(int levelName, const LevelText& originalLevelName) = 0;
};

using AnalyticsBackEnds = std::vector<Ref<IHyperCasualAnalyticsManager>>;

/// Sends one event to every back-end, in order.
namespace AnalyticsManagerExtension {

inline void SendLevelLoadedEvent(const AnalyticsBackEnds& manager, int levelName, const LevelText& originalLevelName) {
    for (const auto& backEnd : manager) backEnd->SendLevelLoadedEvent(levelName, originalLevelName);
}

inline void SendLevelStartedEvent(const AnalyticsBackEnds& manager, int levelName, const LevelText& originalLevelName) {
    for (const auto& backEnd : manager) backEnd->SendLevelStartedEvent(levelName, originalLevelName);
}

inline void SendLevelFinishedEvent(const AnalyticsBackEnds& manager, int levelName,
                                   const LevelText& originalLevelName) {
    for (const auto& backEnd : manager) backEnd->SendLevelFinishedEvent(levelName, originalLevelName);
}

inline void SendLevelFailedEvent(const AnalyticsBackEnds& manager, int levelName, const LevelText& originalLevelName) {
    for (const auto& backEnd : manager) backEnd->SendLevelFailedEvent(levelName, originalLevelName);
}

}  // namespace AnalyticsManagerExtension
}  // namespace Tamvel::Game
