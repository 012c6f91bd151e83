#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

class SignalBus;

/// Where one interactive object of a runner level stands.
struct InteractiveData {
    bool snapToPlatform = false;
    Vec3 position;
    /// Euler degrees.
    Vec3 rotation;
    Ref<SceneObject> interactive;
};

/// The root of a level that a tool puts together from four groups of objects, with that tool's operations.
class RunnerLevel final : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    Ref<SceneObject> roadsTransform;
    Ref<SceneObject> interactiveTransform;
    Ref<SceneObject> endGameTransform;
    Ref<SceneObject> environmentTransform;

    void SetSignalBus(Ref<SignalBus> signalBus) { _signalBus = signalBus; }

    [[nodiscard]] SceneObject& GetRoadsTransform() const { return *roadsTransform; }
    [[nodiscard]] SceneObject& GetInteractiveTransform() const { return *interactiveTransform; }
    [[nodiscard]] SceneObject& GetEndGameTransform() const { return *endGameTransform; }
    [[nodiscard]] SceneObject& GetEnvironmentTransform() const { return *environmentTransform; }

    [[nodiscard]] Objects GetRoads() const;
    [[nodiscard]] std::vector<InteractiveData> GetInteractive() const;
    /// Throws when the group is empty.
    [[nodiscard]] SceneObject& GetEnvironment() const;

    [[nodiscard]] static bool HasTheRoad(const Objects& generatedRoads, SceneObject& road);
    [[nodiscard]] static bool HasTheInteractive(const std::vector<InteractiveData>& generatedInteractive,
                                                SceneObject& interactive);

    // Each destroys, at once, the children of its group that it is not given.
    void DestroyNonexistentRoads(const Objects& generatedRoads) const;
    void DestroyNonexistentInteractive(const std::vector<InteractiveData>& generatedInteractive) const;
    void DestroyNonexistentEndGame(Ref<SceneObject> kept) const { DestroyNonexistent(kept, *endGameTransform); }
    void DestroyNonexistentEnvironment(Ref<SceneObject> kept) const { DestroyNonexistent(kept, *environmentTransform); }
    static void DestroyNonexistent(Ref<SceneObject> kept, SceneObject& parent);

private:
    Ref<SignalBus> _signalBus;
};
