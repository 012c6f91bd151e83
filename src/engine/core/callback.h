#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

/// One callback that ends with its owner: calling it does nothing when it is empty or the owner is gone.
///
///     Action<float> hit{this, &Hoop::OnBallHit};
///     Action<> done{this, [this] { Close(); }};
///
/// The function may leave out all of the arguments.
template <class... Args>
class Action {
public:
    Action() = default;

    template <std::derived_from<Tracked> Owner, class Function>
    Action(Owner* owner, Function function) : _owner(owner->GetHandle()) {
        _function = [owner, function = std::move(function)]([[maybe_unused]] Args... args) mutable {
            if constexpr (!std::is_member_function_pointer_v<Function>) {
                (void)owner;
                Call(function, std::forward<Args>(args)...);
            } else if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
                (owner->*function)(std::forward<Args>(args)...);
            } else {
                (owner->*function)();
            }
        };
    }

    explicit operator bool() const { return _owner.IsAlive(); }
    [[nodiscard]] Handle Owner() const { return _owner; }

    void operator()(Args... args) const {
        // A copy, since the call may reassign this very action.
        if (*this) std::function<void(Args...)>{_function}(std::forward<Args>(args)...);
    }

private:
    template <class Function>
    static void Call(Function& function, [[maybe_unused]] Args... args) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            function(std::forward<Args>(args)...);
        } else {
            function();
        }
    }

    Handle _owner;
    std::function<void(Args...)> _function;
};

/// Listeners, called in the order in which they were added. Each ends with its owner. Adding or removing during a
/// call is safe and counts from the next call; a listener that throws is logged and the others still run.
template <class... Args>
class CallbackList {
public:
    void Add(Action<Args...> action) {
        std::erase_if(_actions, [](const auto& listener) { return !listener; });
        _actions.push_back(std::move(action));
    }

    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Action<Args...>(owner, std::move(function)));
    }

    /// Removes whatever `owner` added, which may be nothing.
    void Remove(const Tracked* owner) {
        std::erase_if(_actions, [owner](const auto& listener) { return listener.Owner() == owner->GetHandle(); });
    }

    [[nodiscard]] bool IsEmpty() const {
        for (const auto& listener : _actions) {
            if (listener) return false;
        }
        return true;
    }

    void operator()(Args... args) const {
        for (const auto& listener : std::vector(_actions)) Guarded([&] { listener(args...); });
    }

private:
    std::vector<Action<Args...>> _actions;
};
