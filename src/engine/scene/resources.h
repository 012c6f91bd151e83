#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

/// Things known by type and path that outlive scenes: templates, levels, tables, meshes, sprites.
class Resources {
public:
    template <class T>
    static void Register(std::string path, T resource) {
        Store(typeid(T), std::move(path), std::make_shared<const T>(std::move(resource)));
    }

    /// Null when no `T` is registered there.
    template <class T>
    [[nodiscard]] static std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(Find(typeid(T), path));
    }

    /// Every `T` under the folder, ordered by path.
    template <class T>
    [[nodiscard]] static std::vector<std::shared_ptr<const T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<const T>> all;
        for (auto& found : FindUnder(typeid(T), folder)) all.push_back(std::static_pointer_cast<const T>(found));
        return all;
    }

    /// What `make()` returns, made once for the application and shared from then on.
    template <class Make, class T = std::invoke_result_t<Make>>
    [[nodiscard]] static std::shared_ptr<const T> Cached(std::string_view path, Make&& make) {
        if (auto found = Load<T>(path)) return found;
        auto made = std::make_shared<const T>(make());
        Store(typeid(T), std::string(path), made);
        return made;
    }

private:
    using Erased = std::shared_ptr<const void>;

    static void Store(std::type_index type, std::string path, Erased resource);
    static Erased Find(std::type_index type, std::string_view path);
    static std::vector<Erased> FindUnder(std::type_index type, std::string_view folder);
};
