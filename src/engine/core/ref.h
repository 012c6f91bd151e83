#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

/// Names one `Tracked` thing for as long as it lives, and nothing afterwards.
class Handle {
public:
    [[nodiscard]] bool IsAlive() const { return _slot != 0 && _generations[_slot] == _generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Tracked;

    // Outlives applications on purpose: a handle left over from one must not come alive in the next.
    static std::vector<std::uint32_t> _generations;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Anything that a `Ref` may point at, and that may own tweens, routines and subscriptions.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    [[nodiscard]] Handle GetHandle() const { return _handle; }

private:
    Handle _handle;
};

template <class U, class T>
concept KindOf = std::convertible_to<U*, T*>;
template <class U, class T>
concept TrackedKindOf = std::derived_from<U, Tracked> && KindOf<U, T>;

[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType, bool wasSet);

/// A pointer that knows when its target is gone: false from then on, and throwing when used.
/// `T` may be an interface of the target, and may be incomplete wherever the `Ref` is only stored or passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <TrackedKindOf<T> U>
    Ref(U* target) : _target(target), _handle(target ? target->GetHandle() : Handle{}) {}

    template <TrackedKindOf<T> U>
    Ref(U& target) : _target(&target), _handle(target.GetHandle()) {}

    template <KindOf<T> U>
    Ref(const Ref<U>& other) : _target(other.Get()), _handle(other.GetHandle()) {}

    explicit operator bool() const { return _target && _handle.IsAlive(); }

    /// Null once the target is gone.
    [[nodiscard]] T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    [[nodiscard]] Handle GetHandle() const { return _handle; }

    T* operator->() const {
        if (!*this) ThrowDeadRef(typeid(Ref), _target != nullptr);
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target seen as a `U`; empty when it is none.
    template <class U>
    [[nodiscard]] Ref<U> As() const {
        Ref<U> result;
        if ((result._target = dynamic_cast<U*>(Get()))) result._handle = _handle;
        return result;
    }

    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    Handle _handle;
};
