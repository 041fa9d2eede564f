/*
 * Checks active skills' records against a table of rules picked by skill type.
 * CheckWeaponEffectContent walks the records and, for a matching rule, tests the numbers first and
 * then the effect template, read as JSON. The template must hold the effect's component, its
 * collider boxes and the animation states it plays. Failures are collected in the record's
 * RecordCheck, so one run can report several problems of the same record.
 */
#include "skill/weapons/WeaponContentChecks.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "config/TemplateDocument.h"
#include "skill/SkillConfig.h"
#include "skill/effects/SkillEffectBirdBoom.h"
#include "skill/effects/SkillEffectMeteorite.h"
#include "skill/effects/SkillEffectSkeletonBomb.h"
#include "skill/effects/SkillEffectWhip.h"

namespace wg {
namespace {

using eng::json::Json;
namespace doc = template_document;

// An animation state an effect plays: the effect's field naming it and the
// field's default.
struct PlayedState {
    // Null in an empty PlayedState, which is how a rule says that it names no animator node.
    const char* field;
    std::string fallback;
};

// One row of the table: what a skill type demands of its template and its numbers. An empty list
// or a false flag switches the matching check off or, for boxNodes, to its looser form.
struct EffectRule {
    SkillEnum type;
    // Looked up on the template's root node, and named in the failure messages.
    const char* component;
    // Child nodes (fields of the component naming paths) that hold a box
    // each; none: a box on the root or below.
    std::vector<PlayedState> boxNodes;
    // Node (a field naming a path) whose Animator plays the states; empty: the first Animator found.
    PlayedState animatorNode;
    // When empty, CheckStates returns at once, so the template needs no Animator.
    std::vector<PlayedState> states;
    bool moves;   // needs bulletMoveSpeed > 0
    bool bursts;  // needs fireBulletCount > 0
};

// Built on the first call and shared afterwards. The fallback names are read from
// default-constructed effects, so changing a default in an effect class changes the check with it.
// A skill type without a row here gets no check from this table.
const std::vector<EffectRule>& Rules() {
    static const std::vector<EffectRule> rules = [] {
        // These objects only supply defaults. The table copies their strings, so it does not
        // depend on them once the lambda ends.
        const SkillEffect_SkeletonBomb skeleton;
        const SkillEffect_Meteorite meteorite;
        return std::vector<EffectRule>{
            {SkillEnum::Whip, "SkillEffect_Whip", {}, {}, {{"animName", SkillEffect_Whip().animName}}, false, true},
            {SkillEnum::LightingRing, "SkillEffect_LightingRing", {}, {}, {}, false, true},
            {SkillEnum::Meteorite,
             "SkillEffect_Meteorite",
             {},
             {},
             {{"FXStartAnim", meteorite.FXStartAnim}, {"FXBoomAnim", meteorite.FXBoomAnim}},
             true,
             true},
            {SkillEnum::MagicCircle, "SkillEffect_MagicCircle", {}, {}, {}, false, false},
            {SkillEnum::SkeletonBomb,
             "SkillEffect_SkeletonBomb",
             {{"skeletonTransform", skeleton.skeletonTransform}, {"fxBombTransform", skeleton.fxBombTransform}},
             {"fxBombTransform", skeleton.fxBombTransform},
             {{"bombAnimName", skeleton.bombAnimName}},
             true,
             true},
            {SkillEnum::BirdBoom,
             "SkillEffect_BirdBoom",
             {},
             {},
             {{"animName", SkillEffect_BirdBoom().animName}},
             false,
             true},
        };
    }();
    return rules;
}

// The template's own value wins. An empty one counts as not authored, so a whip with an empty
// animName is checked for the default of SkillEffect_Whip.
std::string FieldOr(const Json& component, const PlayedState& state) {
    const std::string authored = doc::StringField(component, state.field);
    return authored.empty() ? state.fallback : authored;
}

void CheckStates(const ContentCheck& check, RecordCheck& record, const Json& root, const Json& component,
                 const EffectRule& rule) {
    if (rule.states.empty()) return;
    // Without a named node the search starts at the root. A named node that cannot be found leaves
    // this null and is reported below as a missing Animator.
    const Json* holder =
        rule.animatorNode.field == nullptr ? &root : doc::FindNode(root, FieldOr(component, rule.animatorNode));
    const Json* animator = holder != nullptr ? doc::FindComponentDeep(*holder, "Animator") : nullptr;
    if (animator == nullptr) {
        record.Fail(fmt::format("effectPrefab 的 {} 缺少 Animator", rule.component));
        return;
    }
    const std::string clips = doc::StringField(*animator, "clips");
    // Stops here because the state checks need the clips; going on would add a failure for each
    // state on top of this one.
    if (!record.ExpectAsset(clips, "effectPrefab 的 Animator.clips")) return;
    for (const PlayedState& state : rule.states) {
        const std::string name = FieldOr(component, state);
        if (!doc::HasClipState(check.assets, clips, name))
            record.Fail(fmt::format("effectPrefab 的动画 {} 缺少状态 {} ({})", clips, name, state.field));
    }
}

void CheckTemplate(const ContentCheck& check, RecordCheck& record, const SkillConfig& skill, const EffectRule& rule) {
    const std::string& address = skill.effectPrefab.address();
    if (!record.ExpectAsset(address, "effectPrefab")) return;
    const auto root = doc::Read(check.assets, address);
    // A template that cannot be read, or whose root is no object, ends up null here too and is
    // reported as lacking the component. Past the return below, root and component can both be
    // dereferenced.
    const Json* component = root && root->is_object() ? doc::FindComponent(*root, rule.component) : nullptr;
    if (component == nullptr) {
        record.Fail(fmt::format("effectPrefab {} 的根节点缺少 {}", address, rule.component));
        return;
    }
    // A rule without box nodes accepts a box anywhere in the template. With box nodes this test is
    // skipped and each named node must carry its own, so a skeleton bomb needs two: one on the
    // skeleton and one on the explosion.
    if (rule.boxNodes.empty() && doc::FindComponentDeep(*root, "QuadTreeColliderBox") == nullptr)
        record.Fail(fmt::format("effectPrefab {} 缺少 QuadTreeColliderBox", address));
    for (const PlayedState& node : rule.boxNodes) {
        const std::string path = FieldOr(*component, node);
        const Json* child = doc::FindNode(*root, path);
        if (child == nullptr || doc::FindComponent(*child, "QuadTreeColliderBox") == nullptr)
            record.Fail(
                fmt::format("effectPrefab {} 的 {} 节点 {} 缺少 QuadTreeColliderBox", address, node.field, path));
    }
    CheckStates(check, record, *root, *component, rule);
}

// Zero fails like a negative number. The first two tests follow the rule's flags, so a MagicCircle
// with fireBulletCount 0 passes; its damageInterval and the BirdBoom's range are tested by type
// instead.
void CheckNumbers(RecordCheck& record, const SkillConfig& skill, const EffectRule& rule) {
    if (rule.moves && skill.bulletMoveSpeed <= 0.0f)
        record.Fail(fmt::format("bulletMoveSpeed {} 不是正数, 特效不会移动", skill.bulletMoveSpeed));
    if (rule.bursts && skill.fireBulletCount <= 0)
        record.Fail(fmt::format("fireBulletCount {} 不是正数, 技能不会发射", skill.fireBulletCount));
    if (skill.skillType == SkillEnum::MagicCircle && skill.damageInterval <= 0.0f)
        record.Fail(fmt::format("damageInterval {} 不是正数, 法阵每帧都会伤害", skill.damageInterval));
    if (skill.skillType == SkillEnum::BirdBoom && skill.birdBoomRange <= 0.0f)
        record.Fail(fmt::format("birdBoomRange {} 不是正数, 永远不会爆炸", skill.birdBoomRange));
}

}  // namespace

void CheckWeaponEffectContent(const ContentCheck& check) {
    for (const auto& skill : check.config.Table<SkillConfig>().GetAll()) {
        // Passive skills are skipped even when their type has a rule.
        if (skill->isPassiveSkill) continue;
        for (const EffectRule& rule : Rules()) {
            if (rule.type != skill->skillType) continue;
            RecordCheck record = check.About(*skill);
            CheckNumbers(record, *skill, rule);
            CheckTemplate(check, record, *skill, rule);
        }
    }
}

}  // namespace wg
