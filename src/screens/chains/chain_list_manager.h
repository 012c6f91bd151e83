#pragma once

#include <deque>
#include <memory>

#include "engine/core/callback.h"

/// One step of a chain.
struct ChainListElement {
    /// Opens the step. A step without it passes the chain on at once.
    CallbackList<> OnActivate;
    /// Raised when the step is over.
    CallbackList<> Deactivate;
};

/// Runs steps one after another: the end of each starts the next.
class ChainListManager final : public Tracked {
public:
    void AddToChainList(std::shared_ptr<ChainListElement> action);
    /// Runs the next step, if there is one.
    void StartList();

private:
    std::deque<std::shared_ptr<ChainListElement>> _chainList;
};
