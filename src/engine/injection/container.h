#pragma once

#include <any>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/ref.h"
#include "engine/injection/injectable.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"

class DiContainer;
class SignalBus;

/// Adds bindings to a container. A scene's installers are components that also derive from this.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

/// One thing in a container, the types under which it is found, and who may have it.
struct BindingRecord {
    std::vector<std::pair<std::type_index, std::any>> contracts;
    std::string id;
    bool (*acceptsConsumer)(const Injectable&) = nullptr;
    Ref<Tracked> instance;
};

/// Finishes a binding: `container.Create<AdManager>().As<IAdManager>()`.
template <class T>
class Binding {
public:
    Binding(BindingRecord& record, Ref<T> instance) : _record(record), _instance(instance) {}

    /// The interfaces (and, if it is listed, the own type) under which it is found.
    template <class... Contracts>
    Binding& As() {
        (_record.contracts.emplace_back(typeid(Ref<Contracts>), Ref<Contracts>(_instance)), ...);
        return *this;
    }

    Binding& WithId(std::string id) {
        _record.id = std::move(id);
        return *this;
    }

    template <class Consumer>
    Binding& OnlyFor() {
        _record.acceptsConsumer = [](const Injectable& asker) {
            return dynamic_cast<const Consumer*>(&asker) != nullptr;
        };
        return *this;
    }

private:
    BindingRecord& _record;
    Ref<T> _instance;
};

/// Holds the services of the process or of one scene, and hands them to whoever asks. Every binding is one eager
/// instance. What a scene's container lacks, the project's is asked for.
class DiContainer final : public Tracked {
public:
    /// Binds itself and a signal bus of its own.
    explicit DiContainer(DiContainer* parent = nullptr, const Scene* scene = nullptr);
    ~DiContainer() override;

    /// A plain object that the container makes now and owns.
    template <std::derived_from<Tracked> T, class... Args>
    Binding<T> Create(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& instance = *owned;
        _owned.push_back(std::move(owned));
        return FromInstance(instance);
    }

    /// Something that lives elsewhere, such as a component.
    template <std::derived_from<Tracked> T>
    Binding<T> FromInstance(T& instance) {
        return {_bindings.emplace_back(BindingRecord{.instance = instance}), instance};
    }

    /// The scene's component of that type, active or not. Throws when there is none.
    template <class T>
    Binding<T> FromHierarchy() {
        const auto isOne = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
        return FromInstance(static_cast<T&>(FindInScene(typeid(T), isOne)));
    }

    /// A plain value, copied to whoever asks with `Injector::Value`.
    template <class T>
    Binding<Tracked> FromValue(T value) {
        BindingRecord& record = _bindings.emplace_back();
        record.contracts.emplace_back(typeid(T), std::move(value));
        return {record, {}};
    }

    template <std::derived_from<Installer> T>
    void Install() {
        T().InstallBindings(*this);
    }

    /// Throws when nothing is bound as a `T`.
    template <class T>
    [[nodiscard]] Ref<T> Resolve(std::string_view id = {}) const {
        return std::any_cast<Ref<T>>(FindOne(typeid(Ref<T>), id, nullptr));
    }

    [[nodiscard]] SignalBus& Signals() const { return *_signals; }

    void Inject(Injectable& consumer);
    /// As the free `Instantiate`, injecting from this container.
    SceneObject& Instantiate(const ObjectTemplate& source, Ref<SceneObject> parent = {},
                             std::optional<Vec3> position = {});

    // The engine calls these; each goes through the bindings in order.
    void InjectOwned();
    void Initialize();
    void Tick();
    void Dispose();

private:
    friend class Injector;

    [[nodiscard]] Component& FindInScene(const std::type_info& type, bool (*matches)(const Component&)) const;
    [[nodiscard]] const std::any& FindOne(const std::type_info& type, std::string_view id,
                                          const Injectable* consumer) const;
    [[nodiscard]] std::vector<const std::any*> FindEvery(const std::type_info& type, std::string_view id,
                                                         const Injectable* consumer) const;
    template <class Role>
    [[nodiscard]] std::vector<Ref<Role>> BoundWithRole() const;

    DiContainer* _parent;
    const Scene* _scene;
    std::deque<BindingRecord> _bindings;
    std::vector<std::unique_ptr<Tracked>> _owned;
    std::vector<Ref<ITickable>> _tickables;
    Ref<SignalBus> _signals;
};
