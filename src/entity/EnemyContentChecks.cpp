/*
 * Walks the monster and skill tables and records a failure text for every rule a record breaks.
 * The two entry points open one RecordCheck per record and hand it down to the helpers, which add
 * to it and never stop the walk. For a monster the plain numbers come first, then the template:
 * the asset, its JSON, the components on its root, and last the clips its Animator names. A
 * template step returns early when the later ones would have nothing to read.
 */
#include "entity/EnemyContentChecks.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

#include "battle/MonsterConfig.h"
#include "collision/ColliderLayerEnum.h"
#include "config/TemplateDocument.h"
#include "engine/json/Json.h"
#include "entity/BuffConfig.h"
#include "entity/EnemyAnim.h"
#include "skill/SkillConfig.h"

namespace wg {
namespace {

using eng::json::Json;
using template_document::FindComponent;
using template_document::FindComponentDeep;
using template_document::FindNode;
using template_document::StringField;

// An empty field passes; only a path that is given has to lead to a node of the template.
void ExpectPath(RecordCheck& record, const Json& root, const Json& enemy, std::string_view field) {
    const std::string path = StringField(enemy, field);
    if (!path.empty() && FindNode(root, path) == nullptr)
        record.Fail(fmt::format("enemyPrefab 的 Enemy.{} 节点不存在 {}", field, path));
}

// The Animator is looked for below the root as well, unlike the components CheckTemplate wants on
// the root itself.
void ExpectWalkClips(const ContentCheck& check, RecordCheck& record, const Json& root) {
    const Json* animator = FindComponentDeep(root, "Animator");
    if (animator == nullptr) {
        record.Fail("enemyPrefab 缺少 Animator");
        return;
    }
    const std::string clips = StringField(*animator, "clips");
    if (!record.ExpectAsset(clips, "enemyPrefab 的 Animator.clips")) return;
    // Both states are tested even when the first is missing, so one run reports both gaps.
    for (const std::string_view state : {EnemyAnim::FrontMoveAnimName, EnemyAnim::BackMoveAnimName}) {
        if (!template_document::HasClipState(check.assets, clips, state))
            record.Fail(fmt::format("enemyPrefab 的动画 {} 缺少状态 {}", clips, state));
    }
}

void CheckTemplate(const ContentCheck& check, RecordCheck& record, const MonsterConfig& monster) {
    const std::string& address = monster.enemyPrefab.address();
    if (!record.ExpectAsset(address, "enemyPrefab")) return;
    const auto root = template_document::Read(check.assets, address);
    // A template that could not be read and JSON that is not an object, such as an array, end in
    // the same failure, because the component lookups below need an object.
    if (!root || !root->is_object()) {
        record.Fail(fmt::format("enemyPrefab {} 不是 JSON 模板", address));
        return;
    }
    const Json* enemy = FindComponent(*root, "Enemy");
    if (enemy == nullptr) {
        record.Fail(fmt::format("enemyPrefab {} 的根节点缺少 Enemy", address));
        return;
    }
    ExpectPath(record, *root, *enemy, "shadowGo");
    ExpectPath(record, *root, *enemy, "spriteTransform");
    const Json* box = FindComponent(*root, "QuadTreeColliderBox");
    // Without a box, root->end() only gives the iterator a value; the test below looks at box
    // first, so it is never compared with an iterator of another object.
    const auto layer = box != nullptr ? box->find("colliderLayerEnum") : root->end();
    // The order matters: the field must exist and be an integer before get<int>() runs, so a layer
    // written as text is reported instead of converted.
    if (box == nullptr || layer == box->end() || !layer->is_number_integer() ||
        layer->get<int>() != static_cast<int>(ColliderLayerEnum::Enemy))
        record.Fail(fmt::format("enemyPrefab {} 的根节点缺少 Enemy 层 (3) 的 QuadTreeColliderBox", address));
    if (FindComponent(*root, "EnemyAnim") == nullptr)
        record.Fail(fmt::format("enemyPrefab {} 的根节点缺少 EnemyAnim", address));
    ExpectWalkClips(check, record, *root);
}

void CheckNumbers(RecordCheck& record, const MonsterConfig& monster) {
    // Hp must be above 0, while a speed or mass of exactly 0 passes. No test returns early, so one
    // record can collect several failures.
    if (monster.hp <= 0) record.Fail(fmt::format("hp {} 不是正数", monster.hp));
    if (monster.speed < 0.0f) record.Fail(fmt::format("speed {} 为负", monster.speed));
    // Zero would hurt the hero on every frame of contact.
    if (monster.damageInterval <= 0.0f) record.Fail(fmt::format("damageInterval {} 不是正数", monster.damageInterval));
    if (monster.priority < 0.0f || monster.priority > 1.0f)
        record.Fail(fmt::format("priority {} 不在 [0, 1] 内", monster.priority));
    if (monster.mass < 0) record.Fail(fmt::format("mass {} 为负", monster.mass));
}

}  // namespace

void CheckMonsterTemplateContent(const ContentCheck& check) {
    for (const auto& monster : check.config.Table<MonsterConfig>().GetAll()) {
        RecordCheck record = check.About(*monster);
        CheckNumbers(record, *monster);
        CheckTemplate(check, record, *monster);
    }
}

void CheckBuffContent(const ContentCheck& check) {
    for (const auto& skill : check.config.Table<SkillConfig>().GetAll()) {
        RecordCheck record = check.About(*skill);
        for (const BuffConfig& buff : skill->buffList) {
            // The start action lookup doubles as the test for a known kind. The type is printed as
            // a number because an unknown value has no name to show.
            if (buff.GetBuffStartAction() == nullptr)
                record.Fail(fmt::format("buffList 的 type {} 不是已知的 BuffType", static_cast<int>(buff.type)));
            if (buff.remainTime <= 0.0f)
                record.Fail(fmt::format("buffList 的 remainTime {} 不是正数", buff.remainTime));
            record.ExpectAsset(buff.buffPrefab.address(), "buffList buffPrefab");
        }
    }
}

}  // namespace wg
