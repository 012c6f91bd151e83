/*
 * Recycles instances of one template. `Fill` makes them and passes them through `ReturnEntity`,
 * which switches them off and stores them; `GetEntity` takes them from the back of the list, so
 * the last one returned is the first to go out again. Each instance holds a reference to its pool,
 * through which `ReturnToPool` sends it back.
 */
#include "foundation/utils/object_pool.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

void PoolableObject::ReturnToPool() {
    _objectPool->ReturnEntity(this);
}

// The default parent's name is read from `_prefab`, because the parameter has been moved from by
// then. `_prefab` must therefore stay declared before `_poolParent`.
ObjectPool::ObjectPool(ObjectTemplate prefab, int count,
                       std::shared_ptr<const PoolableObjectInitializeData> poolableObjectInitializeData,
                       int refillCount, Ref<SceneObject> parent)
    : _prefab(std::move(prefab)),
      _refillCount(refillCount),
      _poolParent(parent ? *parent : NewObject(_prefab.name + " Pool")),
      _initializeData(std::move(poolableObjectInitializeData)) {
    Fill(count);
}

PoolableObject& ObjectPool::GetEntity() {
    Ref<PoolableObject> entity;
    // An instance may have been destroyed while it waited.
    while (!entity) {
        if (_objectPool.empty()) Fill(_refillCount);
        // Still empty after a refill means a null template or a refill count below 1; without the
        // throw the loop would never end.
        if (_objectPool.empty()) throw std::logic_error("The pool of '" + _prefab.name + "' is empty.");
        entity = _objectPool.back();
        _objectPool.pop_back();
    }
    entity->Object().SetActive(true);
    return *entity;
}

void ObjectPool::ReturnEntity(Ref<PoolableObject> entity) {
    if (!entity) return;
    SceneObject& object = entity->Object();
    object.SetActive(false);
    object.SetParent(_poolParent);
    object.SetPosition({});
    object.SetRotation({});
    Tweens::Kill(object);
    _objectPool.push_back(entity);
}

void ObjectPool::Fill(int count) {
    if (!_prefab) {
        Log::Error("Prefab array is null");
        return;
    }
    for (int i = 0; i < count; ++i) {
        SceneObject& object = Instantiate(_prefab);
        // The counter runs on across refills, so numbers don't repeat within a pool.
        object.name += std::to_string(_index++);
        const Ref<PoolableObject> entity = object.Get<PoolableObject>();
        entity->Initialize(InitializeData());
        entity->SetObjectPool(this);
        ReturnEntity(entity);
    }
}

std::vector<Ref<PoolableObject>> ObjectPool::GetAllPooledObjects() const {
    return {_objectPool.rbegin(), _objectPool.rend()};
}
