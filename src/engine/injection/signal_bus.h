#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/callback.h"
#include "engine/core/ref.h"

/// Carries small records from whoever fires them to their subscribers, at once and in subscription order.
/// A scene's bus also serves the signals declared on the project's. Using an undeclared signal throws.
class SignalBus final : public Tracked {
public:
    explicit SignalBus(SignalBus* parent) : _parent(parent) {}

    /// Declaring twice does nothing.
    template <class Signal>
    void Declare() {
        _lists.try_emplace(typeid(Signal), std::make_shared<List<Signal>>());
    }

    /// `handler` is a member function of `owner` or a lambda; it takes the signal or nothing.
    template <class Signal, class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        ListOf<Signal>().Add(owner, std::move(handler));
    }

    template <class Signal>
    void Unsubscribe(const Tracked* owner) {
        ListOf<Signal>().Remove(owner);
    }

    template <class Signal>
    void Fire(const Signal& signal) {
        ListOf<Signal>()(signal);
    }

private:
    template <class Signal>
    using List = CallbackList<const Signal&>;

    template <class Signal>
    List<Signal>& ListOf() {
        return *static_cast<List<Signal>*>(Find(typeid(Signal)));
    }
    void* Find(const std::type_info& signal);

    SignalBus* _parent;
    std::map<std::type_index, std::shared_ptr<void>> _lists;
};
