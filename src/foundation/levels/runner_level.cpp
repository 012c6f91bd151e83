#include "foundation/levels/runner_level.h"

#include <algorithm>

namespace {

template <class Keeps>
void DestroyChildrenBut(SceneObject& parent, Keeps keeps) {
    const std::vector<SceneObject*> lastFirst(parent.Children().rbegin(), parent.Children().rend());
    for (SceneObject* child : lastFirst) {
        if (!keeps(*child)) child->DestroyImmediately();
    }
}

}  // namespace

RunnerLevel::Objects RunnerLevel::GetRoads() const {
    return {roadsTransform->Children().begin(), roadsTransform->Children().end()};
}

std::vector<InteractiveData> RunnerLevel::GetInteractive() const {
    std::vector<InteractiveData> records;
    for (SceneObject* child : interactiveTransform->Children()) {
        records.push_back({.position = child->Position(), .rotation = child->Angles(), .interactive = child});
    }
    return records;
}

SceneObject& RunnerLevel::GetEnvironment() const {
    return *environmentTransform->Children().at(0);
}

bool RunnerLevel::HasTheRoad(const Objects& generatedRoads, SceneObject& road) {
    return std::ranges::find(generatedRoads, &road, &Ref<SceneObject>::Get) != generatedRoads.end();
}

bool RunnerLevel::HasTheInteractive(const std::vector<InteractiveData>& generatedInteractive,
                                    SceneObject& interactive) {
    return std::ranges::any_of(generatedInteractive,
                               [&](const InteractiveData& record) { return record.interactive.Get() == &interactive; });
}

void RunnerLevel::DestroyNonexistentRoads(const Objects& generatedRoads) const {
    DestroyChildrenBut(*roadsTransform, [&](SceneObject& child) { return HasTheRoad(generatedRoads, child); });
}

void RunnerLevel::DestroyNonexistentInteractive(const std::vector<InteractiveData>& generatedInteractive) const {
    DestroyChildrenBut(*interactiveTransform,
                       [&](SceneObject& child) { return HasTheInteractive(generatedInteractive, child); });
}

void RunnerLevel::DestroyNonexistent(Ref<SceneObject> kept, SceneObject& parent) {
    DestroyChildrenBut(parent, [&](SceneObject& child) { return kept.Get() == &child; });
}
