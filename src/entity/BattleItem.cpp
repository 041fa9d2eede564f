/*
 * Runs a pickup from set-up to removal. InitItem binds it to its config, a collider contact hands
 * it to the current IItemWorld, and FlyTo arms a flight that Update advances until OnFlyEnd runs
 * the stored callback. OpenItem then draws the extra drop and destroys the object. Other objects
 * are held through handles, so each use checks that they still exist.
 */
#include "entity/BattleItem.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "battle/BattleConfig.h"
#include "battle/BattleManager.h"
#include "battle/MapManager.h"
#include "collision/QuadTreeColliderBox.h"
#include "config/ConfigManager.h"
#include "engine/anim/TweenManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "entity/IItemWorld.h"
#include "framework/RandomWeight.h"

namespace wg {

int BattleItemValue(const BattleItemConfig& config, int battleTime) {
    switch (config.type) {
        case BattleItemType::Coin1:
        case BattleItemType::Coin2:
        case BattleItemType::Coin3: {
            int value = 0;
            // The loop stops at the first entry still ahead, so the list must ascend by time. With
            // (0, 1), (60, 3), (120, 5) and a battle time of 90, value goes 1, 3 and the third
            // entry ends the loop: the result is 3.
            for (const TimeAddValue& step : config.timeAddValue) {
                if (step.time > battleTime) break;
                value = step.addValue;
            }
            return value;
        }
        default: return static_cast<int>(config.addValue);
    }
}

void BattleItem::Awake() {
    colliderBox_ = eng::Handle<QuadTreeColliderBox>(gameObject().GetComponent<QuadTreeColliderBox>());
    sprite_ =
        eng::Handle<eng::render::SpriteRenderer>(gameObject().GetComponentInChildren<eng::render::SpriteRenderer>());
}

void BattleItem::Start() {
    // Items authored on map tiles set themselves up at their first frame.
    if (hasInit_) return;
    InitItem(itemId, itemValue);
    if (MapManager* map = MapManager::Instance()) map->AddBattleItemToMap(*this);
}

void BattleItem::InitItem(std::string_view id, int value) {
    // Start sees this flag and leaves an item alone that was set up by code before its first
    // frame.
    hasInit_ = true;
    itemId = std::string(id);
    itemValue = value;
    itemConfig_ = ConfigManager::Instance()->Table<BattleItemConfig>().Get(id);
    if (const MapManager* map = MapManager::Instance()) mapCell_ = map->GetMapCell(transform().position().xy());
    // An unknown id leaves the config null, which counts as no boss door, so such an item is drawn
    // in the background too.
    const bool bossDoor = itemConfig_ != nullptr && itemConfig_->type == BattleItemType::BossDoor;
    if (eng::render::SpriteRenderer* sprite = sprite_.Get(); sprite != nullptr && !bossDoor)
        sprite->sortingLayer = eng::render::SortingLayer::Background;
}

void BattleItem::OnEnable() {
    // The listener is keyed by this item and captures it raw, so OnDisable has to remove it under
    // the same key.
    if (QuadTreeColliderBox* box = colliderBox_.Get())
        box->OnColliderEnterEvent.AddListener(this,
                                              [this](QuadTreeColliderBox* const& other) { OnColliderEnter(other); });
}

void BattleItem::OnDisable() {
    if (QuadTreeColliderBox* box = colliderBox_.Get()) box->OnColliderEnterEvent.RemoveListener(this);
}

void BattleItem::OnDestroy() { eng::Runtime::Get().tweens().Kill(scatter_); }

void BattleItem::OnColliderEnter(QuadTreeColliderBox* other) {
    if (other == nullptr || beDrop_) return;
    const bool magnet =
        std::find(other->colliderTag.begin(), other->colliderTag.end(), kMagnetTag) != other->colliderTag.end();
    // An item that ignores magnets is still collected through a collider without the magnet tag.
    if (magnet && itemConfig_ != nullptr && itemConfig_->ignoreMagnet) return;
    if (IItemWorld* world = IItemWorld::Current()) world->GainBattleItem(*this);
}

void BattleItem::Drop() {
    beDrop_ = true;
    if (QuadTreeColliderBox* box = colliderBox_.Get()) box->SetEnabled(false);
}

void BattleItem::ScatterTo(eng::Vec3 to, float seconds) {
    // The tween's callbacks hold a handle instead of relying on `this`, because the item can be
    // destroyed while the glide is still running.
    const eng::Handle<BattleItem> self(this);
    scatter_ = eng::Runtime::Get()
                   .tweens()
                   .To(
                       eng::TweenTarget{this, [self] { return self.IsAlive(); }},
                       [self] { return self ? self->transform().position() : eng::Vec3{}; },
                       [self](eng::Vec3 p) {
                           if (self) self->transform().SetPosition(p);
                       },
                       to, seconds)
                   .SetEase(eng::Ease::OutQuad);
}

void BattleItem::FlyTo(eng::GameObject& target, std::function<void()> endCb) {
    // A glide still running would fight the flight.
    eng::Runtime::Get().tweens().Kill(scatter_);
    flyTo_ = target.handle();
    flyEndCb_ = std::move(endCb);
    if (const BattleConfig* config = ConfigManager::Instance()->Single<BattleConfig>())
        accelConfig_ = config->battleItemAccelConfig;
    // Each flight starts from the configured first velocity, whatever speed an earlier one had
    // reached.
    curVelocity_ = accelConfig_.firstVelocity;
    if (eng::render::SpriteRenderer* sprite = sprite_.Get()) sprite->sortingLayer = eng::render::SortingLayer::Effects;
}

void BattleItem::Update() {
    // Null when no flight is on or the target is gone; the item then stays where it is.
    eng::GameObject* target = flyTo_.Get();
    if (target == nullptr) return;
    const BattleManager* battle = BattleManager::Instance();
    if (battle == nullptr || !battle->IsInPlay()) return;  // frozen in mid-air while paused
    curVelocity_ += accelConfig_.accelVelocity * eng::Runtime::Get().time().deltaTime();
    const eng::Vec3 d = target->transform().position() - transform().position();
    // Distance is measured in x and y only. At distance 0.5 and velocity 0.3 the item moves on,
    // since 0.25 > 0.09; at distance 0.2 the step would overshoot (0.04 <= 0.09), so it lands
    // exactly on the target. A negative velocity moves it away from the target: at distance 0.3
    // and velocity -0.4 the squares alone (0.09 <= 0.16) would count as arrival, which the sign
    // test prevents.
    const eng::Vec2 flat = d.xy();
    // A step per frame, not per second, as the fly settings were tuned.
    const eng::Vec2 step = flat.Normalized() * curVelocity_;
    // Not strictly less: an item collected right on the hero has a zero step
    // and would otherwise hover there unpaid.
    if (flat.SqrLength() <= step.SqrLength() && curVelocity_ >= 0.0f) {
        transform().SetPosition(target->transform().position());
        OnFlyEnd();
        return;
    }
    transform().Translate(eng::Vec3(step));
}

void BattleItem::OnFlyEnd() {
    // The flight state is cleared before the callback runs, so the callback may start a new flight
    // without having it wiped here. Moving the function into a local also keeps it alive if it
    // destroys the item.
    flyTo_ = {};
    std::function<void()> cb = std::move(flyEndCb_);
    flyEndCb_ = nullptr;
    if (cb) cb();
}

void BattleItem::OpenItem() {
    if (itemConfig_ != nullptr && !itemConfig_->extraDropRandom.randomItemElementList.empty()) {
        RandomWeight<const BattleRandomItemElementConfig*> table;
        // The table holds pointers into the config's own list, so the loop must bind by reference.
        for (const BattleRandomItemElementConfig& element : itemConfig_->extraDropRandom.randomItemElementList)
            table.AddToList(&element, element.weight);
        // At most one extra item comes out of an opening. No draw, an empty id and an id without a
        // config all end in no drop.
        const BattleRandomItemElementConfig* drawn = table.RandomItem();
        const BattleItemConfig* extra =
            drawn != nullptr && !drawn->battleItemId.empty()
                ? ConfigManager::Instance()->Table<BattleItemConfig>().Get(drawn->battleItemId)
                : nullptr;
        const BattleManager* battle = BattleManager::Instance();
        IItemWorld* world = IItemWorld::Current();
        if (extra != nullptr && world != nullptr) {
            // Coins are priced at the battle time of the opening, or at time 0 when there is no
            // battle.
            const int value = BattleItemValue(*extra, battle != nullptr ? battle->BattleTime() : 0);
            world->DropBattleItem(transform().position(), extra->id, 1, value);
        }
    }
    PlayAudio();
    // Destruction comes last because the steps above still read the item's position and config.
    eng::Destroy(gameObject());
}

void BattleItem::PlayAudio() const {
    if (itemConfig_ == nullptr || itemConfig_->audioConfig.audioPath.empty()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(itemConfig_->audioConfig.audioPath);
}

}  // namespace wg
