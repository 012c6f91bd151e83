#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

/// `co_await Seconds(0.5f)` waits that much scaled time, and at least until the next frame.
struct Seconds {
    float duration;
    explicit Seconds(float seconds) : duration(seconds) {}
};

/// `co_await NextFrame()`.
struct NextFrame {};

/// A timed routine: a coroutine that `Component::StartRoutine` runs. Take its arguments by value, and never write
/// one as a capturing lambda, whose captures would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        float secondsLeft = 0;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(Seconds wait) {
            secondsLeft = wait.duration;
            return {};
        }
        std::suspend_always await_transform(NextFrame) { return await_transform(Seconds(0)); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend class RoutineRunner;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Names a started routine. An empty or finished one is harmless.
class RoutineHandle {
public:
    [[nodiscard]] bool IsRunning() const;
    void Stop() const;

private:
    friend class RoutineRunner;
    std::uint64_t _id = 0;
};
