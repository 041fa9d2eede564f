/*
 * Converts between JSON node trees and live objects. Decoding checks the structure once and keeps
 * the tree as JSON; instantiating walks it, giving each object its transform, components and then
 * children, and wakes the tree at the end. Cloning a live node takes the same path by way of
 * NodeToJson, so a clone carries only what the component registry can write and read back.
 * Instantiating needs an existing Runtime, while decoding works without one.
 */
#include "engine/assets/Template.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace eng {
namespace {

// Checks a node and, recursively, its children. Structural errors fail the whole template, but an
// unknown component type is only logged, because Build skips such components. A null registry
// leaves the type names unchecked.
bool Validate(const json::Json& node, std::string_view address, const ComponentRegistry* registry) {
    if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) {
        Log::Error("模板节点缺少名称 {}", address);
        return false;
    }
    bool ok = true;
    if (const auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) {
            Log::Error("模板组件列表格式错误 {}", address);
            return false;
        }
        for (const auto& c : *it) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                Log::Error("模板组件缺少类型 {}", address);
                ok = false;
            } else if (registry != nullptr && registry->Find(c["type"].get<std::string>()) == nullptr) {
                Log::Error("组件类型不存在 {} {}", c["type"].get<std::string>(), address);
            }
        }
    }
    if (const auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            Log::Error("模板子节点列表格式错误 {}", address);
            return false;
        }
        // The recursive call stands before "&& ok" so that it runs even after an earlier failure,
        // and the errors of every child get logged in one go.
        for (const auto& child : *it) ok = Validate(child, address, registry) && ok;
    }
    return ok;
}

GameObject& Build(const json::Json& node, GameObject* parent, Scene& scene, const ComponentRegistry& registry,
                  json::ReadContext& ctx) {
    std::string name = node.value("name", std::string("GameObject"));
    GameObject& go = parent != nullptr ? parent->CreateChild(std::move(name)) : scene.CreateObject(std::move(name));
    Transform& t = go.transform();
    // The new object's own transform supplies the defaults, so a key absent from the node leaves
    // that value as it was created.
    Vec3 position = t.localPosition();
    Vec3 scale = t.localScale();
    float rotation = t.localRotation();
    bool active = true;
    if (auto it = node.find("position"); it != node.end()) json::ReadValue(*it, position, ctx);
    if (auto it = node.find("scale"); it != node.end()) json::ReadValue(*it, scale, ctx);
    if (auto it = node.find("rotation"); it != node.end()) json::ReadValue(*it, rotation, ctx);
    if (auto it = node.find("active"); it != node.end()) json::ReadValue(*it, active, ctx);
    t.SetLocalPosition(position);
    t.SetLocalScale(scale);
    t.SetLocalRotation(rotation);
    go.SetActive(active);
    if (auto it = node.find("components"); it != node.end()) {
        for (const auto& c : *it) {
            const std::string typeName = c.value("type", std::string());
            const ComponentRegistry::Type* type = registry.Find(typeName);
            if (type == nullptr) {
                Log::Error("组件类型不存在 {} {}", typeName, ctx.source());
                continue;
            }
            std::unique_ptr<Component> component = type->create();
            ctx.Push(typeName);
            // The reader gets the whole component object, including "type" and "enabled", which
            // belong to the template format and not to the component's fields.
            type->read(*component, c, ctx);
            ctx.Pop();
            bool enabled = true;
            if (auto e = c.find("enabled"); e != c.end()) json::ReadValue(*e, enabled, ctx);
            // Awake is held back here because the children and later components don't exist yet;
            // InstantiateJson triggers it through AwakeTree once the tree is complete.
            go.Attach(std::move(component), /*runAwake=*/false, enabled);
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        for (const auto& child : *it) Build(child, &go, scene, registry, ctx);
    }
    return go;
}

GameObject& InstantiateJson(const json::Json& root, GameObject* parent, std::string_view source) {
    Runtime& rt = Runtime::Get();
    // A parent decides the scene, even when that scene is not the active one; only a root goes to
    // the active scene.
    Scene& scene = parent != nullptr ? parent->scene() : rt.scenes().active();
    json::ReadContext ctx{std::string(source)};
    GameObject& go = Build(root, parent, scene, rt.components(), ctx);
    go.AwakeTree();
    return go;
}

}  // namespace

std::shared_ptr<const Template> Template::Decode(std::string_view text, std::string_view address) {
    auto parsed = json::Parse(text);
    if (!parsed) {
        Log::Error("模板不是有效的 JSON {}", address);
        return nullptr;
    }
    return FromJson(std::move(*parsed), address);
}

std::shared_ptr<const Template> Template::FromJson(json::Json root, std::string_view address) {
    // Templates can be decoded before a Runtime exists. Unknown component types then go unreported
    // until Build meets them.
    const ComponentRegistry* registry = Runtime::Exists() ? &Runtime::Get().components() : nullptr;
    if (!Validate(root, address, registry)) return nullptr;
    auto t = std::make_shared<Template>();
    t->address_ = std::string(address);
    // The name is copied out before root is moved into the template on the next line.
    t->name_ = root["name"].get<std::string>();
    t->root_ = std::move(root);
    return t;
}

GameObject& Instantiate(const Template& tmpl, GameObject* parent) {
    return InstantiateJson(tmpl.root(), parent, tmpl.address());
}

// Writes the keys that Build reads, so the two must change together. Components the registry
// doesn't know are left out, and so are children already marked destroyed.
json::Json NodeToJson(const GameObject& node, const ComponentRegistry& registry) {
    const Transform& t = node.transform();
    json::Json j = json::Json::object();
    j["name"] = node.name();
    j["active"] = node.activeSelf();
    j["position"] = json::ToJson(t.localPosition());
    j["rotation"] = json::FloatToJsonNumber(t.localRotation());
    j["scale"] = json::ToJson(t.localScale());
    json::Json components = json::Json::array();
    for (const auto& c : node.components()) {
        const ComponentRegistry::Type* type = registry.FindFor(*c);
        if (type == nullptr) continue;  // runtime-only components are not part of a template
        json::Json cj = json::Json::object();
        cj["type"] = type->name;
        // The written fields need a named variable: items() refers to the object it iterates over,
        // and a temporary would be gone before the loop body ran.
        const json::Json fields = type->write(*c);
        for (const auto& [key, value] : fields.items()) cj[key] = value;
        // Only a disabled component gets the key, since Build takes a missing "enabled" as true.
        if (!c->enabled()) cj["enabled"] = false;
        components.push_back(std::move(cj));
    }
    j["components"] = std::move(components);
    json::Json children = json::Json::array();
    for (const auto& child : node.children()) {
        if (!child->IsDestroyed()) children.push_back(NodeToJson(*child, registry));
    }
    j["children"] = std::move(children);
    return j;
}

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
    // The original is written out completely before any new object is created, so a node can be
    // cloned beneath itself without the copy turning up in its own source. Its name stands in for
    // the address in error messages.
    return InstantiateJson(NodeToJson(original, Runtime::Get().components()), parent, original.name());
}

}  // namespace eng
