/*
 * Checks that a Ref to a destroyed object reads as empty and throws on access, even once a new
 * object exists.
 */
#include "engine/core/ref.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

struct Thing : Tracked {
    int value = 7;
};

TEST(Ref, StaysDeadWhenItsSlotIsUsedAgain) {
    auto first = std::make_unique<Thing>();
    const Ref<Thing> ref = *first;
    EXPECT_EQ(ref->value, 7);

    first.reset();
    // Takes up the freed slot, which must not revive the ref.
    const Thing second;

    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW((void)ref->value, std::logic_error);
}

}  // namespace
