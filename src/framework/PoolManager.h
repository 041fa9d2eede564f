#pragma once
// Named pools of inactive objects cloned from one template each, so bullets,
// effects and floating numbers are reused instead of created and destroyed.
// Get and put are a stack pop and push once a pool is warm.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Template.h"
#include "framework/MonoSingleton.h"

namespace wg {

class PoolManager : public MonoSingleton<PoolManager> {
public:
    static constexpr std::string_view kTypeName = "PoolManager";

    struct Pool {
        std::string id;
        int maxCount = 0;  // most inactive objects kept; 0 or less: no limit
        // Clones the template under a parent (nullptr: a root of the active scene).
        std::function<eng::GameObject&(eng::GameObject* parent)> poolPrefab;
        std::vector<eng::Handle<eng::GameObject>> poolGoList;  // top is the last returned

        bool Holds(const eng::GameObject& go) const;
    };

    // The first template registered under an id stays; a second call does nothing.
    void InitPool(const std::string& id, std::shared_ptr<const eng::Template> go, eng::GameObject* parent,
                  int preloadCount, int capacity, int maxCount);
    // The same with a live node as the template (it is cloned, never handed out).
    void InitPool(const std::string& id, eng::GameObject& go, eng::GameObject* parent, int preloadCount, int capacity,
                  int maxCount);

    // An inactive object as it was returned (same parent, still inactive), or a
    // new clone under `parent`; nullptr for an empty or unknown id.
    eng::GameObject* GetPoolGo(std::string_view poolId, eng::GameObject* parent);
    // Back to its pool inactive, or destroyed when the id is unknown or the pool is
    // full. An object already in its pool stays there once (logged).
    void PutPoolGo(std::string_view poolId, eng::GameObject& go);
    // Forgets every pool; the pooled objects belong to their scene and end with it.
    void ClearAll();

    bool HasPool(std::string_view id) const { return Find(id) != nullptr; }
    std::size_t InactiveCount(std::string_view id) const;

private:
    void Create(const std::string& id, std::function<eng::GameObject&(eng::GameObject*)> clone, eng::GameObject* parent,
                int preloadCount, int capacity, int maxCount);
    Pool* Find(std::string_view id);
    const Pool* Find(std::string_view id) const;

    // Looked up by string_view without building a key: pool ids are template
    // addresses, longer than a short string.
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };
    std::unordered_map<std::string, Pool, IdHash, std::equal_to<>> poolMap;
};

}  // namespace wg
