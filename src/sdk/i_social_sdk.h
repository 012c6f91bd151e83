#pragma once

#include <string>

#include "engine/core/callback.h"

/// The social network's service for app events.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    /// `onComplete` runs on a later frame, whether or not it worked.
    virtual void Start(Action<> onComplete) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void LogAppEvent(const std::string& name) = 0;
};
