/*
 * Drives a weapon demonstration one frame at a time. Step clicks through panels first, then checks
 * the monster id once the configs are loaded, and goes no further until a battle is in play. From
 * then on each call trims the hero's skills to the scripted set, gives back those gone too long,
 * restores health, clears experience and refills the ring of monsters. It ends by counting how
 * many frames in a row had shots on screen, which ShotsSettled reads.
 */
#include "app/WeaponShowcase.h"

#include "app/PanelAnswers.h"
#include "app/ScriptedSkills.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "battle/BattleEvent.h"
#include "battle/BattleManager.h"
#include "battle/MonsterConfig.h"
#include "battle/SpawnRequest.h"
#include "config/ConfigManager.h"
#include "engine/core/Random.h"
#include "engine/math/PortableMath.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/UiAutomation.h"
#include "entity/Enemy.h"
#include "entity/Player.h"
#include "skill/BaseSkill.h"
#include "skill/bullet/Bullet.h"
#include "skill/bullet/FollowPlayer.h"
#include "skill/effects/SkillEffect.h"
#include "skill/weapons/MagicElf.h"
#include "ui/SceneNames.h"
#include "ui/UIManager.h"
#include "world/BattleScene.h"

namespace wg::app {
namespace {

constexpr std::string_view kStartButton = "StartBtn";

}  // namespace

// Panels are answered before the battle test because they also need clicks while no battle runs.
// Waiting for configs or for the battle returns true; only an unknown monster id returns false.
bool WeaponShowcase::Step(std::string& error) {
    AnswerPanels();
    const ConfigManager* config = ConfigManager::Instance();
    if (!checked_ && config != nullptr && config->AllConfigLoaded()) {
        if (config->Table<MonsterConfig>().Get(monsterId_) == nullptr) {
            error = fmt::format("unknown monster id: {}", monsterId_);
            return false;
        }
        checked_ = true;
    }
    const BattleManager* battle = BattleManager::Instance();
    if (battle == nullptr || battle->BattleStatus() != BattleStatus::InPlay) return true;
    DropOtherSkills();
    KeepScriptedSkills();
    HoldHero();
    KeepCrowd();
    // One frame without shots restarts the streak: shots on two frames and none on the third count
    // 1, 2, 0. Frames outside play return earlier and leave the count as it was.
    framesWithShots_ = LiveShots() > 0 ? framesWithShots_ + 1 : 0;
    return true;
}

// Counts active direct children of the effect and summon layers. The tests are joined by "or", so
// an object carrying several of these components still counts once.
int WeaponShowcase::LiveShots() {
    BattleScene* scene = BattleScene::Instance();
    if (scene == nullptr) return 0;
    int shots = 0;
    for (eng::GameObject* layer : {scene->EffectLayer(), scene->SummonLayer()}) {
        if (layer == nullptr) continue;
        for (const std::unique_ptr<eng::GameObject>& child : layer->children()) {
            if (!child->activeInHierarchy()) continue;
            // Hit sparks and pooled spares are not shots.
            if (child->GetComponent<Bullet>() != nullptr || child->GetComponent<SkillEffect>() != nullptr ||
                child->GetComponent<SkillEffect_MagicElves>() != nullptr ||
                child->GetComponent<FollowPlayer>() != nullptr)
                ++shots;
        }
    }
    return shots;
}

void WeaponShowcase::DropOtherSkills() {
    BattleScene* scene = BattleScene::Instance();
    Player* hero = scene != nullptr ? scene->player() : nullptr;
    if (skillsDropped_ || hero == nullptr) return;
    // Set only once a hero exists, so earlier frames try again and later ones leave the skill list
    // alone.
    skillsDropped_ = true;
    fmt::print("showcase: in play at frame {}\n", eng::Runtime::Get().time().frameCount());
    std::vector<BaseSkill*> others;
    for (const eng::Handle<BaseSkill>& handle : hero->AllSkillList()) {
        BaseSkill* skill = handle.Get();
        const auto asked = [&](const ScriptedSkill& s) { return skill != nullptr && s.id == skill->ID(); };
        if (skill != nullptr && std::none_of(skills_.begin(), skills_.end(), asked)) others.push_back(skill);
    }
    // Gathered first: removing a skill changes the list being walked.
    for (BaseSkill* skill : others) hero->RemoveSkill(*skill);
}

// Entry i of missingSince_ belongs to entry i of skills_. A skill first found missing at 10.0 is
// stamped 10.0 and given again from 13.0 on; the stamp stays until a later pass finds the skill
// held and resets it to -1.
void WeaponShowcase::KeepScriptedSkills() {
    BattleScene* scene = BattleScene::Instance();
    Player* hero = scene != nullptr ? scene->player() : nullptr;
    if (hero == nullptr) return;
    const double now = eng::Runtime::Get().time().time();
    for (std::size_t i = 0; i < skills_.size(); ++i) {
        const ScriptedSkill& scripted = skills_[i];
        const auto held = [&](const eng::Handle<BaseSkill>& h) { return h.Get() != nullptr && h->ID() == scripted.id; };
        const Entity::SkillList& list = hero->AllSkillList();
        if (std::any_of(list.begin(), list.end(), held)) {
            missingSince_[i] = -1.0;
        } else if (missingSince_[i] < 0.0) {
            missingSince_[i] = now;
        } else if (now - missingSince_[i] >= kRegiveSeconds) {
            GainSkillAtLv(*hero, scripted.id, scripted.lv);
        }
    }
}

// The launch button is tried before the null test on UIManager, so it can be clicked while there
// is no manager yet.
void WeaponShowcase::AnswerPanels() {
    const UIManager* panels = UIManager::Instance();
    eng::ui::UiAutomation ui;
    // Only the launch screen's: other screens have buttons of that name too (an ad's).
    if (eng::Runtime::Get().scenes().active().name() == kLaunchScene && ui.IsVisible(kStartButton)) {
        ui.Click(kStartButton);
        return;
    }
    if (panels == nullptr) return;
    // One tap a frame, on the topmost panel only: a tap meant for one below
    // would land on the one above (the trial's video rows among them).
    const PanelAnswer* answer = TopmostPanelAnswer(*panels);
    if (answer != nullptr && ui.IsVisible(answer->button)) ui.Click(answer->button);
}

void WeaponShowcase::HoldHero() {
    // Dereferenced without a test because Step calls this only after finding the instance
    // non-null.
    BattleManager& battle = *BattleManager::Instance();
    BattleScene* scene = BattleScene::Instance();
    Player* hero = scene != nullptr ? scene->player() : nullptr;
    if (hero == nullptr) return;
    // The health event fires only when health was actually topped up, not on every frame.
    if (hero->Hp() < hero->MaxHp()) {
        hero->SetHp(hero->MaxHp());
        BattleEvent::OnUpdateHp().Invoke();
    }
    // Gems still fly and land; only the level-up offer stays away.
    battle.PlayerData().exp = 0;
}

void WeaponShowcase::KeepCrowd() {
    BattleScene* scene = BattleScene::Instance();
    Player* hero = scene != nullptr ? scene->player() : nullptr;
    if (hero == nullptr) return;
    const eng::Vec3 centre = hero->Position();
    tooClose_.clear();
    for (const eng::Handle<Enemy>& handle : scene->enemyList()) {
        Enemy* enemy = handle.Get();
        if (enemy == nullptr) continue;
        const eng::Vec3 at = enemy->transform().position();
        const float dx = at.x - centre.x;
        const float dy = at.y - centre.y;
        // Compares squared lengths, which needs no root: offsets of 0.6 and 0.7 give 0.85, below
        // 1, so that monster is removed.
        if (dx * dx + dy * dy < kClosest * kClosest) tooClose_.push_back(enemy);
    }
    // Gathered first: a removal changes the list being walked.
    for (Enemy* enemy : tooClose_) scene->RemoveMonster(*enemy);
    // Counted after the removals. Above kCrowd the result is negative and the loop below places
    // nothing.
    const int missing = kCrowd - scene->LiveEnemyCount();
    // The first pass fills the whole gap, 40 for an empty scene; afterwards 35 live monsters leave
    // 5 missing but only 1 is placed this frame.
    const int count = ringPlaced_ ? std::min(missing, kRefillPerFrame) : missing;
    ringPlaced_ = true;
    eng::Random& random = eng::Random::Shared();
    for (int i = 0; i < count; ++i) {
        // A random direction and a distance between the two radii: 90 degrees at distance 4 lands
        // 4 units above the hero in y, at the hero's own z.
        const eng::math::SineCosine dir = eng::math::SinCos(eng::math::DegToRad(random.Range(0.0f, 360.0f)));
        const float distance = random.Range(kRingInner, kRingOuter);
        MonsterSpawnRequest request;
        request.monsterId = monsterId_;
        request.pos = {centre.x + dir.cosine * distance, centre.y + dir.sine * distance, centre.z};
        scene->CreateMonster(request);
    }
}

}  // namespace wg::app
