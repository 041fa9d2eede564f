/*
 * Builds a fixed arrangement of sprites and animates three of them from one clock. Create attaches
 * the component to a new root, then Build fills that root through Place and keeps handles to the
 * three renderers that Update changes. The currency bar is no node: a callback draws it,
 * registered in OnEnable and removed in OnDisable.
 */
#include "app/DemoWorld.h"

#include <cmath>
#include <string>

#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace wg::app {
namespace {

using eng::render::SortingLayer;
using eng::render::SpriteRenderer;

constexpr float kTileSize = 1.28f;  // world units: a 128-pixel tile at 100 pixels per unit
// World units from the hero at the origin; the hit spark uses it too, to land on a monster.
constexpr float kRingRadius = 3.0f;

// The sprite name doubles as the node name, so names repeat among the children. The returned
// renderer lets the caller set its order or keep a handle.
SpriteRenderer& Place(eng::GameObject& parent, const std::string& sprite, eng::Vec2 at,
                      SortingLayer layer = SortingLayer::Entities, float scale = 1.0f) {
    eng::GameObject& node = parent.CreateChild(sprite);
    node.transform().SetLocalPosition(eng::Vec3(at));
    // A negative scale mirrors left to right only: -1 gives {-1, 1}. Without fabs the sprite would
    // also stand on its head.
    node.transform().SetLocalScale({scale, std::fabs(scale), 1.0f});
    auto& renderer = node.AddComponent<SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayer = layer;
    return renderer;
}

}  // namespace

DemoWorld& DemoWorld::Create(eng::Scene& scene) {
    eng::GameObject& root = scene.CreateObject("DemoWorld");
    DemoWorld& demo = root.AddComponent<DemoWorld>();
    demo.Build();
    return demo;
}

void DemoWorld::Build() {
    eng::GameObject& root = gameObject();
    root.CreateChild("MainCamera").AddComponent<eng::render::Camera>();

    const char* tiles[] = {"ground_wasteland_0", "ground_wasteland_1", "ground_wasteland_2"};
    // 7 by 13 tiles centred on the origin. The outer edges lie at 3.5 * 1.28 = 4.48 units sideways
    // and 6.5 * 1.28 = 8.32 up and down.
    for (int y = -6; y <= 6; ++y) {
        for (int x = -3; x <= 3; ++x) {
            // The remainder of a negative number is negative in C++, so it is shifted back into 0
            // to 2: x = -1, y = 0 gives -7 % 3 = -1, then 2. As 7 and 13 both leave 1 when divided
            // by 3, tiles side by side or one above the other always differ.
            const int variant = ((x * 7 + y * 13) % 3 + 3) % 3;
            Place(root, tiles[variant], {x * kTileSize, y * kTileSize}, SortingLayer::Background);
        }
    }
    const struct {
        const char* sprite;
        eng::Vec2 at;
    } props[] = {{"prop_bones", {-2.4f, 4.1f}}, {"prop_grass_tuft", {1.9f, 3.2f}}, {"prop_rock", {2.6f, -4.4f}},
                 {"prop_grass_tuft", {-2.9f, -2.2f}}, {"prop_bones", {0.8f, -5.3f}}, {"prop_rock", {-1.2f, 5.4f}}};
    // Props share the background layer with the tiles, so the order is what lifts them above the
    // ground.
    for (const auto& prop : props) Place(root, prop.sprite, prop.at, SortingLayer::Background).order = 1;

    hero_ = Place(root, "hero_guard_walk_0", {0.0f, 0.0f});
    const char* monsters[] = {"monster_fodder", "monster_runner", "monster_tank", "monster_ranged",
                              "monster_bird",   "monster_fodder", "monster_elite", "monster_runner",
                              "monster_fodder", "monster_tank"};
    constexpr int kMonsters = sizeof(monsters) / sizeof(monsters[0]);
    for (int i = 0; i < kMonsters; ++i) {
        // Ten monsters stand 36 degrees apart, the first at (3, 0); the step follows the length of
        // the list.
        const float angle = 360.0f / kMonsters * static_cast<float>(i);
        const eng::Vec2 at = eng::RotateDegrees({kRingRadius, 0.0f}, angle);
        // Monsters face the hero: the art faces right, so those on the right mirror.
        SpriteRenderer& monster = Place(root, monsters[i], at, SortingLayer::Entities, at.x > 0.0f ? -1.0f : 1.0f);
        // Index 2 is the tank at 72 degrees, index 7 the runner at 252.
        if (i == 2) flashing_ = monster;
        if (i == 7) dissolving_ = monster;
    }
    Place(root, "boss_warlord", {0.0f, 3.9f});

    const struct {
        const char* sprite;
        eng::Vec2 at;
    } pickups[] = {{"gem_small", {-1.1f, 1.3f}}, {"gem_small", {-0.7f, 1.7f}}, {"gem_medium", {1.2f, 1.1f}},
                   {"gem_large", {1.6f, -1.4f}}, {"coin", {-1.5f, -1.0f}},     {"coin", {-1.2f, -1.4f}},
                   {"chest", {2.2f, 1.9f}},      {"magnet", {-2.2f, 1.8f}},    {"food", {0.3f, -1.9f}}};
    // Pickups share the layer of the hero and monsters; the lower order puts them beneath.
    for (const auto& pickup : pickups) Place(root, pickup.sprite, pickup.at).order = -1;

    Place(root, "bullet_nail", {0.9f, 0.5f}, SortingLayer::Effects);
    Place(root, "bullet_nail", {1.5f, 0.8f}, SortingLayer::Effects);
    Place(root, "bullet_frost", {-1.0f, 0.4f}, SortingLayer::Effects);
    Place(root, "bullet_enemy", {-1.9f, -2.3f}, SortingLayer::Effects);
    // 72 degrees is the place of the flashing monster, 2 * 36. A change to the length of the
    // monster list or to that index needs a new angle here.
    Place(root, "fx_hit_spark", eng::RotateDegrees({kRingRadius, 0.0f}, 72.0f), SortingLayer::Effects);
    Place(root, "fx_explosion_1", {2.4f, -2.9f}, SortingLayer::Effects);
}

void DemoWorld::OnEnable() {
    // The callback holds this component's address, so the id is kept for OnDisable to take the
    // layer away again.
    screenLayer_ = eng::Runtime::Get().render().AddScreenLayer([this](eng::render::DrawList& list) { DrawCurrencyBar(list); });
}

void DemoWorld::OnDisable() { eng::Runtime::Get().render().RemoveScreenLayer(screenLayer_); }

void DemoWorld::Update() {
    clock_ += eng::Runtime::Get().time().deltaTime();
    // Each walk frame shows for a quarter second: at 0.6 s the remainder is 0.1, which picks frame
    // 0. The handles are tested on each use, so a renderer that is gone is skipped.
    if (auto* hero = hero_.Get()) hero->sprite = std::fmod(clock_, 0.5f) < 0.25f ? "hero_guard_walk_0" : "hero_guard_walk_1";
    // Swings between 0 and 1, beginning at 1, about once a second.
    if (auto* m = flashing_.Get()) m->hitFlash = 0.5f + 0.5f * std::cos(clock_ * 6.0f);
    // Stays between 0.20 and 0.50, so the monster is never whole and never fully gone.
    if (auto* m = dissolving_.Get()) m->dissolve = 0.35f + 0.15f * std::sin(clock_ * 2.0f);
}

void DemoWorld::DrawCurrencyBar(eng::render::DrawList& list) const {
    const auto& sprites = eng::Runtime::Get().render().sprites();
    // Along the top of the 720 x 1280 canvas, as the lobby's currency bar sits.
    list.AddScreenSprite(sprites.Find("ui_panel"), eng::render::QuadOf({16.0f, 1168.0f, 688.0f, 96.0f}), eng::Color::White());
    const char* icons[] = {"icon_coin", "icon_fragment", "icon_dice"};
    for (int i = 0; i < 3; ++i) {
        // Columns start at 40, 264 and 488. The last bar ends at 488 + 76 + 110 = 674, inside the
        // panel's right edge at 704.
        const float x = 40.0f + 224.0f * static_cast<float>(i);
        list.AddScreenSprite(sprites.Find(icons[i]), eng::render::QuadOf({x, 1184.0f, 64.0f, 64.0f}), eng::Color::White());
        list.AddScreenRect(eng::render::QuadOf({x + 76.0f, 1204.0f, 110.0f, 24.0f}), {0.12f, 0.14f, 0.19f, 0.9f});
    }
    // Centred across the canvas: 220 + 280 + 220 = 720.
    list.AddScreenSprite(sprites.Find("ui_button_primary"), eng::render::QuadOf({220.0f, 48.0f, 280.0f, 96.0f}),
                         eng::Color::White());
}

}  // namespace wg::app
