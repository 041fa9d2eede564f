/*
 * Owns the root nodes and searches them in order; DestroyAll marks and queues each root but leaves
 * it in roots_, so the list stays valid during the loop.
 */
#include "engine/scene/Scene.h"

namespace eng {

Scene::~Scene() { roots_.clear(); }

GameObject& Scene::CreateObject(std::string name) {
    roots_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    return *roots_.back();
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& r : roots_) {
        if (GameObject* found = r->FindDeep(name)) return found;
    }
    return nullptr;
}

void Scene::DestroyAll() {
    for (const auto& r : roots_) Destroy(*r);
}

}  // namespace eng
