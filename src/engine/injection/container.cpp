/*
 * Keeps bindings in the order in which they were made and answers requests by type, id and
 * consumer. A request goes through FindEvery, which turns to the parent only when nothing here
 * matches, and FindOne adds the demand for exactly one result. Initialize, Tick and Dispose pick
 * objects out of the same bindings by role. Tick runs over the list that Initialize gathers and
 * Dispose clears, so it does nothing outside that span.
 */
#include "engine/injection/container.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "engine/scene/world.h"

DiContainer::DiContainer(DiContainer* parent, const Scene* scene) : _parent(parent), _scene(scene) {
    FromInstance(*this).As<DiContainer>();
    // Bound here as well, so a scene's own bus hides the project's from its consumers, while the
    // link to the parent's bus still reaches the signals declared there.
    Create<SignalBus>(parent ? &parent->Signals() : nullptr).As<SignalBus>();
    _signals = Resolve<SignalBus>();
}

// Takes the newest first, an order that a vector's own destructor does not promise, so a service
// goes before those that were made ahead of it.
DiContainer::~DiContainer() {
    while (!_owned.empty()) _owned.pop_back();
}

void DiContainer::Inject(Injectable& consumer) {
    Injector injector(*this, consumer);
    consumer.Inject(injector);
}

SceneObject& DiContainer::Instantiate(const ObjectTemplate& source, Ref<SceneObject> parent,
                                      std::optional<Vec3> position) {
    if (!source) throw std::invalid_argument("The template '" + source.name + "' is empty");
    Ref<SceneObject> root;
    World::Current().Construct(*this, [&] {
        root = parent ? parent->AddChild(source.name) : NewObject(source.name);
        source.build(*root);
        // Set after the build, so a given position wins over one that the template chose.
        if (position) root->SetPosition(*position);
    });
    return *root;
}

// Covers only what Create made; an instance bound from elsewhere is not in this list.
void DiContainer::InjectOwned() {
    for (const auto& owned : _owned) {
        if (auto* consumer = dynamic_cast<Injectable*>(owned.get())) Inject(*consumer);
    }
}

template <class Role>
std::vector<Ref<Role>> DiContainer::BoundWithRole() const {
    std::vector<Ref<Role>> found;
    for (const BindingRecord& binding : _bindings) {
        // One object may be bound more than once, and is still called once.
        const Ref<Role> role = binding.instance.As<Role>();
        if (role && std::ranges::find(found, role) == found.end()) found.push_back(role);
    }
    return found;
}

void DiContainer::Initialize() {
    for (const auto& service : BoundWithRole<IInitializable>()) Guarded([&] { service->Initialize(); });
    _tickables = BoundWithRole<ITickable>();
}

void DiContainer::Tick() {
    for (const auto& service : _tickables) {
        if (service) Guarded([&] { service->Tick(); });
    }
}

void DiContainer::Dispose() {
    _tickables.clear();
    for (const auto& service : BoundWithRole<IDisposable>()) Guarded([&] { service->Dispose(); });
}

// The visit runs to its end, so the first match is kept and later ones are passed over. Components
// of other scenes do not count.
Component& DiContainer::FindInScene(const std::type_info& type, bool (*matches)(const Component&)) const {
    Component* found = nullptr;
    VisitComponents(Search::IncludeInactive, [&](Component& component) {
        if (!found && matches(component) && component.Object().GetScene() == _scene) found = &component;
    });
    if (!found) throw std::logic_error(fmt::format("The scene has no {} to bind", TypeName(type)));
    return *found;
}

std::vector<const std::any*> DiContainer::FindEvery(const std::type_info& type, std::string_view id,
                                                    const Injectable* consumer) const {
    std::vector<const std::any*> found;
    for (const BindingRecord& binding : _bindings) {
        if (binding.id != id) continue;
        for (const auto& [contract, value] : binding.contracts) {
            if (contract != type) continue;
            // A binding limited with OnlyFor needs a consumer to test, so Resolve, which passes
            // null, does not find it.
            if (!binding.acceptsConsumer || (consumer && binding.acceptsConsumer(*consumer))) found.push_back(&value);
        }
    }
    // One match here hides all of the parent's: two bindings in the scene and three in the project
    // give two, not five.
    return found.empty() && _parent ? _parent->FindEvery(type, id, consumer) : found;
}

const std::any& DiContainer::FindOne(const std::type_info& type, std::string_view id,
                                     const Injectable* consumer) const {
    const auto found = FindEvery(type, id, consumer);
    if (found.size() == 1) return *found.front();
    throw std::logic_error(fmt::format("{} binding of {}{} for {}", found.empty() ? "No" : "More than one",
                                       TypeName(type), id.empty() ? "" : fmt::format(" with the id '{}'", id),
                                       consumer ? TypeName(typeid(*consumer)) : "a direct request"));
}

const std::any& Injector::One(const std::type_info& type, std::string_view id) const {
    return _container.FindOne(type, id, &_consumer);
}

std::vector<const std::any*> Injector::Every(const std::type_info& type) const {
    return _container.FindEvery(type, {}, &_consumer);
}
