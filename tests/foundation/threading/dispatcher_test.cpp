/*
 * Checks that work queued for the main thread runs when a frame is stepped, in queue order, and
 * that its errors end up in the right place: in the log for plain actions, in the returned future
 * for asynchronous ones.
 */
#include <thread>

#include "foundation/helpers/task_helper.h"
#include "foundation/threading/thread_manager.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using DispatcherTest = EngineTest;

TEST_F(DispatcherTest, RunsOtherThreadsActionsInOrderAndStopsForAFrameAtAnError) {
    ThreadManager threads;
    EXPECT_THROW(threads.Enqueue([] {}), std::logic_error);
    NewObject("Dispatcher").Add<MainThreadDispatcher>();
    // The dispatcher must outlive this scene change, since the actions below are queued after it.
    LoadScene([](Scene&) {});

    std::string ran;
    std::jthread([&] {
        threads.Enqueue([&] {
            ran += 'a';
            threads.Enqueue([&] { ran += 'd'; });
        });
        threads.Enqueue([&] { ran += 'b'; });
        threads.Enqueue([] { throw std::runtime_error("broken"); });
        // The thread is joined before the first step, so the string is never touched by two
        // threads at once. The error ends the first frame after "ab". By then 'd' has been queued
        // behind 'c', hence "abcd" after the second.
        threads.Enqueue([&] { ran += 'c'; });
    }).join();

    Step();
    EXPECT_EQ(ran, "ab");
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    Step();
    EXPECT_EQ(ran, "abcd");
}

TEST_F(DispatcherTest, ATaskCarriesItsActionsError) {
    using Tamvel::Utils::TaskHelper::IsSuccessful;
    auto& dispatcher = NewObject("Dispatcher").Add<MainThreadDispatcher>();
    const auto failing = dispatcher.EnqueueAsync([] { throw std::runtime_error("broken"); }).share();
    const auto working = dispatcher.EnqueueAsync([] {}).share();
    EXPECT_FALSE(IsSuccessful(working));

    Step();
    // The failing action was queued first, yet the working one completes in the same frame: an
    // error kept in a future does not stop the queue.
    EXPECT_TRUE(IsSuccessful(working));
    EXPECT_FALSE(IsSuccessful(failing));

    dispatcher.Object().Destroy();
    Step();
    EXPECT_FALSE(MainThreadDispatcher::Exists());
}

}  // namespace
