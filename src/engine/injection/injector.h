#pragma once

#include <any>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"
#include "engine/injection/injectable.h"

class DiContainer;

/// Fills one consumer's fields. A missing binding throws an error that names the type and the consumer.
class Injector {
public:
    Injector(const DiContainer& container, const Injectable& consumer) : _container(container), _consumer(consumer) {}

    template <class... T>
    void operator()(Ref<T>&... fields) {
        (Value(fields), ...);
    }

    /// A `Ref` or a plain value, bound under that id.
    template <class T>
    void Value(T& field, std::string_view id = {}) {
        field = std::any_cast<const T&>(One(typeid(T), id));
    }

    /// Everything bound as a `T`, in binding order.
    template <class T>
    void All(std::vector<Ref<T>>& field) {
        field.clear();
        for (const std::any* bound : Every(typeid(Ref<T>))) field.push_back(std::any_cast<const Ref<T>&>(*bound));
    }

private:
    [[nodiscard]] const std::any& One(const std::type_info& type, std::string_view id) const;
    [[nodiscard]] std::vector<const std::any*> Every(const std::type_info& type) const;

    const DiContainer& _container;
    const Injectable& _consumer;
};
