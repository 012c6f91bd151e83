/*
 * Keeps a queue from which StartList takes the front step, and whose steps call StartList again
 * when they end.
 */
#include "screens/chains/chain_list_manager.h"

void ChainListManager::AddToChainList(std::shared_ptr<ChainListElement> action) {
    action->Deactivate.Add(this, &ChainListManager::StartList);
    _chainList.push_back(std::move(action));
}

void ChainListManager::StartList() {
    if (_chainList.empty()) return;
    const auto element = std::move(_chainList.front());
    // Removed before it runs, since a step may end during its own activation and re-enter
    // StartList.
    _chainList.pop_front();
    if (element->OnActivate.IsEmpty()) {
        element->Deactivate();
    } else {
        element->OnActivate();
    }
}
