#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

class ObjectPool;

/// What a pool hands to each new instance. A pooled kind derives its own record and casts to it.
struct PoolableObjectInitializeData {
    virtual ~PoolableObjectInitializeData() = default;
};

/// A component that comes out of a pool and can send itself back.
class PoolableObject : public Component {
public:
    /// Once, when the pool has made it. `data` is null where the pool was given none, and lives as long as the pool.
    virtual void Initialize(const PoolableObjectInitializeData* /*data*/) {}
    virtual void ReturnToPool();

    void SetObjectPool(Ref<ObjectPool> pool) { _objectPool = pool; }

private:
    Ref<ObjectPool> _objectPool;
};

/// Keeps inactive instances of one template, whose root holds a `PoolableObject`, and makes more when it runs dry.
class ObjectPool final : public Tracked {
public:
    /// Without a `parent`, the instances wait under a new top-level object.
    ObjectPool(ObjectTemplate prefab, int count,
               std::shared_ptr<const PoolableObjectInitializeData> poolableObjectInitializeData, int refillCount,
               Ref<SceneObject> parent);

    /// An active instance, which is the caller's until it is returned. Throws when the pool cannot refill.
    PoolableObject& GetEntity();
    template <class T>
    T& GetEntity() {
        return dynamic_cast<T&>(GetEntity());
    }

    void ReturnEntity(Ref<PoolableObject> entity);
    void Fill(int count);

    /// Those that wait in the pool, the next to be handed out first.
    [[nodiscard]] std::vector<Ref<PoolableObject>> GetAllPooledObjects() const;
    [[nodiscard]] int PoolCount() const { return static_cast<int>(_objectPool.size()); }
    [[nodiscard]] const PoolableObjectInitializeData* InitializeData() const { return _initializeData.get(); }

private:
    std::vector<Ref<PoolableObject>> _objectPool;
    ObjectTemplate _prefab;
    int _refillCount;
    Ref<SceneObject> _poolParent;
    std::shared_ptr<const PoolableObjectInitializeData> _initializeData;
    int _index = 0;
};
