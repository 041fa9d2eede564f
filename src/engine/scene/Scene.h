#pragma once
// A scene: the roots it owns. The runtime keeps the active scene and the
// persistent scene whose nodes survive scene changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace eng {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    GameObject& CreateObject(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // The first node with this name, depth first over the roots.
    GameObject* Find(std::string_view name) const;

    // Destroys every root (their OnDestroy runs at the next safe point).
    void DestroyAll();

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Runtime;

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace eng
