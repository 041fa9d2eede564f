/*
 * Keeps the hit points, buffs and skills that combatants share. A buff circulates: a hit takes a
 * kept one or a new one, AddBuff lists and starts it, and once it has ended or been destroyed it
 * goes back to the kept list for the next hit. A skill is gained by AddSkill on a child node of
 * its own and listed by handle twice, once among all skills and once by kind. Actions and skills
 * may call back into the entity while its lists are being walked, so the order of unlisting,
 * running and keeping matters throughout.
 */
#include "entity/Entity.h"

#include <algorithm>
#include <cassert>

#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "entity/Buff.h"
#include "skill/BaseSkill.h"
#include "skill/PassiveSkill.h"
#include "skill/SkillConfig.h"
#include "skill/SkillTypes.h"

namespace wg {

namespace {

// An empty path is a valid choice and stays silent, while a path that leads nowhere is logged.
// Both give an empty handle, so the getters fall back to the entity's own node either way.
eng::Handle<eng::GameObject> FindAuthoredChild(eng::GameObject& self, const std::string& path, const char* field) {
    if (path.empty()) return {};
    eng::GameObject* found = self.Find(path);
    if (found == nullptr) eng::Log::Error("Entity {} 的 {} 节点不存在: {}", self.name(), field, path);
    return found;
}

// Null covers both a missing ConfigManager and an unknown id, so AddSkill treats the two alike.
const SkillConfig* FindSkillConfig(const std::string& id) {
    const ConfigManager* configs = ConfigManager::Instance();
    return configs != nullptr ? configs->Table<SkillConfig>().Get(id) : nullptr;
}

// Does nothing for a skill that is not listed; the others keep their order.
void Unlist(Entity::SkillList& list, const BaseSkill& skill) {
    const auto found = std::find(list.begin(), list.end(), &skill);
    if (found != list.end()) list.erase(found);
}

}  // namespace

// Defined here because the buff lists own Buff objects, and destroying them needs the full type
// that the header only forward-declares.
Entity::Entity() = default;
Entity::~Entity() = default;

void Entity::Awake() {
    firePos_ = FindAuthoredChild(gameObject(), firePosTransform, "firePosTransform");
    frozenParent_ = FindAuthoredChild(gameObject(), frozenTransform, "frozenTransform");
}

eng::Vec3 Entity::GetFirePos() const {
    const eng::GameObject* firePos = firePos_.Get();
    return firePos != nullptr ? firePos->transform().position() : gameObject().transform().position();
}

eng::GameObject& Entity::FrozenParent() const {
    eng::GameObject* parent = frozenParent_.Get();
    return parent != nullptr ? *parent : gameObject();
}

// Only the upper end is clamped: 95 of 100 plus 10 gives 100.
void Entity::AddHp(int value, bool /*recordAddHp*/) { hp_ = std::min(maxHp_, hp_ + value); }

// Stops at 0, which IsDead counts as dead, but does not call OnDead; that is left to the caller.
void Entity::DecHp(int damage) { hp_ = std::max(0, hp_ - damage); }

// Goes through the virtual DecHp, so overrides see the blow. Damage of maxHp_ brings any hp up to
// that maximum down to 0.
void Entity::KillSelf() {
    DecHp(maxHp_);
    OnDead();
}

void Entity::AddAdditionCount(const AdditionCount& addCount) { additionCountMap_.Add(addCount); }

float Entity::GetOwnAdditionCount(AdditionType type) const { return additionCountMap_.Get(type); }

// Summed afresh on each call, so a skill gained, levelled or removed counts at once and there is
// no cached total to refresh.
float Entity::GetAdditionCount(AdditionType type) const {
    float sum = additionCountMap_.Get(type);
    for (const SkillList* list : {&passiveSkillList_, &hiddenPassiveSkillList_}) {
        for (const auto& skill : *list) {
            if (const BaseSkill* s = skill.Get()) sum += s->GetAdditionCount(type);
        }
    }
    return sum;
}

// --- Buffs ---

std::unique_ptr<Buff> Entity::TakeBuff() {
    // A kept buff has been used before or was built ahead, so the hit must Init it before AddBuff.
    if (keptBuffs_.empty()) return std::make_unique<Buff>();
    std::unique_ptr<Buff> buff = std::move(keptBuffs_.back());
    keptBuffs_.pop_back();
    return buff;
}

void Entity::ReserveBuffs(std::size_t count) {
    // Both lists get the room because a buff moves between them: with at most `count` buffs in
    // circulation, neither push_back has to grow its list.
    buffList_.reserve(count);
    keptBuffs_.reserve(count);
    while (keptBuffs_.size() < count) keptBuffs_.push_back(std::make_unique<Buff>());
}

void Entity::KeepBuff(std::unique_ptr<Buff> buff) { keptBuffs_.push_back(std::move(buff)); }

void Entity::AddBuff(std::unique_ptr<Buff> buff) {
    assert(buff != nullptr && "AddBuff takes a buff made and initialised by the hit");
    // A type runs at most once. The second buff only passes on its time and is kept without ever
    // being started.
    if (ExtendRunningBuff(buff->buffType(), buff->remainTime())) {
        KeepBuff(std::move(buff));
        return;
    }
    // Taken before the move empties the pointer; the Buff itself stays where it is even if the
    // list grows. It is listed before BuffStart, so its start action finds it in the list.
    Buff& started = *buff;
    buffList_.push_back(std::move(buff));
    started.BuffStart(*this);
}

bool Entity::ExtendRunningBuff(BuffType type, float time) {
    const auto running =
        std::find_if(buffList_.begin(), buffList_.end(), [type](const auto& b) { return b->buffType() == type; });
    if (running == buffList_.end()) return false;
    (*running)->SetRemainTime(time);
    return true;
}

void Entity::UpdateBuffTime(float dt) {
    // The index moves on only past a buff that stays. If B of [A, B, C] ends at index 1, the erase
    // brings C to index 1 and C is aged next.
    for (std::size_t i = 0; i < buffList_.size();) {
        Buff& buff = *buffList_[i];
        buff.UpdateBuffTime(dt);
        if (!buff.IsBuffEnd()) {
            ++i;
            continue;
        }
        // Unlisted before it dies, so an end action never sees itself listed.
        std::unique_ptr<Buff> ended = std::move(buffList_[i]);
        buffList_.erase(buffList_.begin() + static_cast<std::ptrdiff_t>(i));
        // Kept only after its end action has returned, so a TakeBuff made inside that action
        // cannot hand out this same object.
        ended->BuffEnd(*this);
        KeepBuff(std::move(ended));
    }
}

void Entity::DestroyAllBuff() {
    // One by one from the front, each unlisted before its action runs; the
    // list keeps its room for the buffs of a later life.
    while (!buffList_.empty()) {
        // The loop runs until the list is empty, so a buff added by a destroy action is destroyed
        // too.
        std::unique_ptr<Buff> destroyed = std::move(buffList_.front());
        buffList_.erase(buffList_.begin());
        destroyed->BuffDestroy(*this);
        KeepBuff(std::move(destroyed));
    }
}

// --- Skills ---

BaseSkill* Entity::GetSkillById(std::string_view id) const {
    for (const auto& skill : allSkillList_) {
        BaseSkill* s = skill.Get();
        if (s != nullptr && s->ID() == id) return s;
    }
    return nullptr;
}

// Adding and removing both pick the list from these two flags, so they must not change while the
// skill is listed.
Entity::SkillList& Entity::KindList(const SkillConfig& config) {
    if (config.isHiddenSkill) return config.isPassiveSkill ? hiddenPassiveSkillList_ : hiddenSkillList_;
    return config.isPassiveSkill ? passiveSkillList_ : normalSkillList_;
}

void Entity::AddSkillToListMap(BaseSkill& skill) {
    allSkillList_.emplace_back(skill);
    KindList(skill.GetSkillConfig()).emplace_back(skill);
}

void Entity::RemoveSkillListMap(BaseSkill& skill) {
    Unlist(allSkillList_, skill);
    Unlist(KindList(skill.GetSkillConfig()), skill);
}

void Entity::OnSkillUpdate(float dt) {
    if (!hasSkill_) return;
    // A skill may remove itself or gain another while stepped: walk by index
    // over what was listed when the walk began, skipping the gone ones.
    for (SkillList* list : {&normalSkillList_, &hiddenSkillList_, &hiddenPassiveSkillList_}) {
        const std::size_t count = list->size();
        // With 3 skills at the start, one gained during the walk sits at index 3 and waits for the
        // next call; the second bound covers a list that shrinks.
        for (std::size_t i = 0; i < count && i < list->size(); ++i) {
            if (BaseSkill* skill = (*list)[i].Get()) skill->OnUpdate(dt);
        }
    }
}

BaseSkill& Entity::CreateSkill(eng::GameObject& skillNode, const SkillConfig& config) {
    // The passive flag decides first, so skillType is not looked at for a passive skill.
    if (config.isPassiveSkill) return skillNode.AddComponent<PassiveSkill>();
    return GetSkillType(config.skillType)(skillNode);
}

BaseSkill* Entity::AddSkill(const std::string& id) {
    const SkillConfig* config = FindSkillConfig(id);
    if (config == nullptr) {
        eng::Log::Error("不存在当前技能配置表 id: {}", id);
        return nullptr;
    }
    hasSkill_ = true;
    eng::GameObject& node = gameObject().CreateChild("Skill_" + id);
    BaseSkill& skill = CreateSkill(node, *config);
    // Init comes before listing, because listing asks the skill for its config. Listing comes
    // before the creation step, so that step can already find the skill by id.
    skill.Init(*this, *config);
    AddSkillToListMap(skill);
    skill.CheckAdditionAndOnCreate();
    if (config->isSuper) RemoveSupersededWeapon(id);
    return &skill;
}

void Entity::RemoveSupersededWeapon(const std::string& superId) {
    for (const auto& weapon : normalSkillList_) {
        BaseSkill* source = weapon.Get();
        if (source == nullptr) continue;
        const SkillSynthesis& synthesis = source->GetSkillSynthesis();
        if (synthesis.canSynthesis && synthesis.resultSkillId == superId) {
            // The removal erases from the list this loop is walking, so the function must return
            // at once. At most one weapon is removed per super skill.
            RemoveSkill(*source);
            return;
        }
    }
}

BaseSkill* Entity::AddOrUpgradeSkill(const std::string& id) {
    if (BaseSkill* held = GetSkillById(id)) {
        held->AddLv();
        return held;
    }
    return AddSkill(id);
}

BaseSkill* Entity::AddOrUpgradeSkillToLv(const std::string& id, int lv) {
    BaseSkill* skill = GetSkillById(id);
    if (skill == nullptr) skill = AddSkill(id);
    if (skill != nullptr) skill->AddToLv(lv);
    return skill;
}

// Unlisted first, so the removal step no longer finds the skill in the lists. The node goes last
// because both earlier steps still use the skill living on it.
void Entity::RemoveSkill(BaseSkill& skill) {
    RemoveSkillListMap(skill);
    skill.OnRemoveSkill();
    eng::Destroy(skill.gameObject());
}

}  // namespace wg
