/*
 * Pins that a chain opens its next step when the current one is deactivated.
 */
#include "screens/chains/chain_list_manager.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(ChainListManager, WaitsForEachStepAndPassesOverEmptyOnes) {
    ChainListManager chain;
    std::string opened;
    const auto add = [&](const char* name) {
        auto step = std::make_shared<ChainListElement>();
        // Without a name the step has no listener, and the chain must pass straight over it.
        if (name) step->OnActivate.Add(&chain, [&opened, name] { opened += name; });
        chain.AddToChainList(step);
        return step;
    };
    const auto first = add("a");
    add(nullptr);
    const auto last = add("b");

    chain.StartList();
    EXPECT_EQ(opened, "a");
    first->Deactivate();
    EXPECT_EQ(opened, "ab");
    last->Deactivate();
    // Deactivating a finished step again opens nothing.
    first->Deactivate();
    EXPECT_EQ(opened, "ab");
}

}  // namespace
