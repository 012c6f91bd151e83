#pragma once

#include "engine/core/callback.h"

/// News from the start screen's upgrade cards.
class IIncrementalEventHandler {
public:
    virtual ~IIncrementalEventHandler() = default;
    virtual CallbackList<>& OnIncomeUpgraded() = 0;
};
