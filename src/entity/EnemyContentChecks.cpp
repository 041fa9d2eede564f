#include "entity/EnemyContentChecks.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

#include "battle/MonsterConfig.h"
#include "collision/ColliderLayerEnum.h"
#include "config/TemplateDocument.h"
#include "engine/json/Json.h"
#include "entity/EnemyAnim.h"
#include "entity/BuffConfig.h"
#include "skill/SkillConfig.h"

namespace wg {
namespace {

using eng::json::Json;

// The first component of `type` on `node` or below, depth first.
const Json* FindComponentDeep(const Json& node, std::string_view type) {
    if (const Json* here = FindTemplateComponent(node, type)) return here;
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array()) return nullptr;
    for (const Json& child : *children) {
        if (const Json* below = FindComponentDeep(child, type)) return below;
    }
    return nullptr;
}

// The descendant at a "/"-separated path of names, as GameObject::Find resolves it.
const Json* FindNode(const Json& node, std::string_view path) {
    const Json* at = &node;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const auto children = at->find("children");
        if (children == at->end() || !children->is_array()) return nullptr;
        const Json* next = nullptr;
        for (const Json& child : *children) {
            const auto childName = child.find("name");
            if (childName != child.end() && childName->is_string() && childName->get_ref<const std::string&>() == name) {
                next = &child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
    }
    return at;
}

std::string StringField(const Json& object, std::string_view key) {
    const auto found = object.find(std::string(key));
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void ExpectPath(RecordCheck& record, const Json& root, const Json& enemy, std::string_view field) {
    const std::string path = StringField(enemy, field);
    if (!path.empty() && FindNode(root, path) == nullptr)
        record.Fail(fmt::format("enemyPrefab 的 Enemy.{} 节点不存在 {}", field, path));
}

void ExpectWalkClips(const ContentCheck& check, RecordCheck& record, const Json& root) {
    const Json* animator = FindComponentDeep(root, "Animator");
    if (animator == nullptr) {
        record.Fail("enemyPrefab 缺少 Animator");
        return;
    }
    const std::string clips = StringField(*animator, "clips");
    if (!record.ExpectAsset(clips, "enemyPrefab 的 Animator.clips")) return;
    const auto document = ReadTemplateDocument(check, clips);
    const Json* states = nullptr;
    if (document && document->is_object() && document->contains("states")) states = &(*document)["states"];
    for (const std::string_view state : {EnemyAnim::FrontMoveAnimName, EnemyAnim::BackMoveAnimName}) {
        bool found = false;
        if (states != nullptr && states->is_array()) {
            for (const Json& s : *states) found = found || StringField(s, "name") == state;
        }
        if (!found) record.Fail(fmt::format("enemyPrefab 的动画 {} 缺少状态 {}", clips, state));
    }
}

void CheckTemplate(const ContentCheck& check, RecordCheck& record, const MonsterConfig& monster) {
    const std::string& address = monster.enemyPrefab.address();
    if (!record.ExpectAsset(address, "enemyPrefab")) return;
    const auto root = ReadTemplateDocument(check, address);
    if (!root || !root->is_object()) {
        record.Fail(fmt::format("enemyPrefab {} 不是 JSON 模板", address));
        return;
    }
    const Json* enemy = FindTemplateComponent(*root, "Enemy");
    if (enemy == nullptr) {
        record.Fail(fmt::format("enemyPrefab {} 的根节点缺少 Enemy", address));
        return;
    }
    ExpectPath(record, *root, *enemy, "shadowGo");
    ExpectPath(record, *root, *enemy, "spriteTransform");
    const Json* box = FindTemplateComponent(*root, "QuadTreeColliderBox");
    const auto layer = box != nullptr ? box->find("colliderLayerEnum") : root->end();
    if (box == nullptr || layer == box->end() || !layer->is_number_integer() ||
        layer->get<int>() != static_cast<int>(ColliderLayerEnum::Enemy))
        record.Fail(fmt::format("enemyPrefab {} 的根节点缺少 Enemy 层 (3) 的 QuadTreeColliderBox", address));
    if (FindTemplateComponent(*root, "EnemyAnim") == nullptr)
        record.Fail(fmt::format("enemyPrefab {} 的根节点缺少 EnemyAnim", address));
    ExpectWalkClips(check, record, *root);
}

void CheckNumbers(RecordCheck& record, const MonsterConfig& monster) {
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
            if (buff.GetBuffStartAction() == nullptr)
                record.Fail(fmt::format("buffList 的 type {} 不是已知的 BuffType", static_cast<int>(buff.type)));
            if (buff.remainTime <= 0.0f) record.Fail(fmt::format("buffList 的 remainTime {} 不是正数", buff.remainTime));
            record.ExpectAsset(buff.buffPrefab.address(), "buffList buffPrefab");
        }
    }
}

}  // namespace wg
