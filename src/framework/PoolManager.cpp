/*
 * Keeps one stack of waiting objects per id, together with the function that clones new ones. Both
 * InitPool overloads end in Create, which stores that function and fills the stack; GetPoolGo then
 * pops or clones, and PutPoolGo switches an object off and pushes it. The stacks hold handles
 * rather than objects, so a waiting object may be gone by the time it is popped.
 */
#include "framework/PoolManager.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"

namespace wg {

void PoolManager::InitPool(const std::string& id, std::shared_ptr<const eng::Template> go, eng::GameObject* parent,
                           int preloadCount, int capacity, int maxCount) {
    if (Find(id) != nullptr || !go) return;
    // The lambda keeps its share of the template, so cloning works for as long as the pool exists,
    // even after the caller lets go of its pointer.
    Create(
        id, [tmpl = std::move(go)](eng::GameObject* p) -> eng::GameObject& { return eng::Instantiate(*tmpl, p); },
        parent, preloadCount, capacity, maxCount);
}

void PoolManager::InitPool(const std::string& id, eng::GameObject& go, eng::GameObject* parent, int preloadCount,
                           int capacity, int maxCount) {
    // The overload called below tests this too, but returning here spares a repeated call the cost
    // of serializing the node.
    if (Find(id) != nullptr) return;
    // Snapshot the template now: a live original may change or be destroyed later.
    auto tmpl = eng::Template::FromJson(eng::NodeToJson(go, eng::Runtime::Get().components()), go.name());
    InitPool(id, std::move(tmpl), parent, preloadCount, capacity, maxCount);
}

void PoolManager::Create(const std::string& id, std::function<eng::GameObject&(eng::GameObject*)> clone,
                         eng::GameObject* parent, int preloadCount, int capacity, int maxCount) {
    Pool& pool = poolMap[id];
    pool.id = id;
    pool.maxCount = maxCount;
    pool.poolPrefab = std::move(clone);
    pool.poolGoList.reserve(capacity > 0 ? static_cast<std::size_t>(capacity) : 0);
    // Preloading does not look at maxCount; that limit is applied only when an object is put back.
    for (int i = 0; i < preloadCount; ++i) {
        eng::GameObject& obj = pool.poolPrefab(parent);
        obj.SetActive(false);
        pool.poolGoList.emplace_back(obj);
    }
}

PoolManager::Pool* PoolManager::Find(std::string_view id) {
    if (id.empty()) return nullptr;
    const auto it = poolMap.find(id);
    return it != poolMap.end() ? &it->second : nullptr;
}

const PoolManager::Pool* PoolManager::Find(std::string_view id) const {
    // The cast is sound because the non-const Find changes nothing, and the result is const again
    // on return.
    return const_cast<PoolManager*>(this)->Find(id);
}

eng::GameObject* PoolManager::GetPoolGo(std::string_view poolId, eng::GameObject* parent) {
    Pool* pool = Find(poolId);
    if (pool == nullptr) return nullptr;
    // Skip objects that ended with their scene while they waited.
    while (!pool->poolGoList.empty()) {
        eng::Handle<eng::GameObject> top = std::move(pool->poolGoList.back());
        pool->poolGoList.pop_back();
        if (eng::GameObject* go = top.Get()) return go;
    }
    // A fresh clone is not switched off here, unlike a reused object, so callers cannot assume one
    // active state for both.
    return &pool->poolPrefab(parent);
}

bool PoolManager::Pool::Holds(const eng::GameObject& go) const {
    // A pooled object in use is active, so the common return skips the search.
    return !go.activeSelf() &&
           std::any_of(poolGoList.begin(), poolGoList.end(), [&go](const auto& pooled) { return pooled.Get() == &go; });
}

void PoolManager::PutPoolGo(std::string_view poolId, eng::GameObject& go) {
    Pool* pool = Find(poolId);
    // This must come before the limit test: in a full pool a second return would otherwise destroy
    // an object that is still on the stack.
    if (pool != nullptr && pool->Holds(go)) {
        eng::Log::Error("对象重复放回对象池 {}: {}", poolId, go.name());
        return;
    }
    if (pool == nullptr ||
        (pool->maxCount > 0 && pool->poolGoList.size() >= static_cast<std::size_t>(pool->maxCount))) {
        // With maxCount 2 and two objects waiting, a third is destroyed instead of kept.
        eng::Destroy(go);
        return;
    }
    go.SetActive(false);
    pool->poolGoList.emplace_back(go);
}

void PoolManager::ClearAll() { poolMap.clear(); }

// Counts handles, so objects that ended with their scene are included until GetPoolGo pops them.
std::size_t PoolManager::InactiveCount(std::string_view id) const {
    const Pool* pool = Find(id);
    return pool != nullptr ? pool->poolGoList.size() : 0;
}

}  // namespace wg
