/*
 * Pulls formation data straight out of a template's decoded content, without instantiating the
 * template. ReadFormationOffsets relies on ReadMonsterFormation, which scans the root's components
 * and reads the first one whose type matches.
 */
#include "battle/MonsterFormation.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"

namespace wg {

bool ReadMonsterFormation(const eng::Template& formation, MonsterFormation& into) {
    // A decoded template's components are objects that name their type.
    const auto& root = formation.root();
    const auto components = root.find("components");
    if (components == root.end()) return false;
    for (const auto& component : *components) {
        if (component.value("type", std::string()) != MonsterFormation::ReflectName()) continue;
        eng::json::ReadContext context{formation.address()};
        eng::json::FromJson(component, into, context);
        return true;
    }
    return false;
}

// A missing component gives nullopt, while a component with an empty posList gives an empty
// vector, so callers can tell the two apart.
std::optional<std::vector<eng::Vec3>> ReadFormationOffsets(const eng::Template& formation) {
    MonsterFormation read;
    if (!ReadMonsterFormation(formation, read)) {
        eng::Log::Error("阵型模板缺少 MonsterFormation: {}", formation.address());
        return std::nullopt;
    }
    return read.posList;
}

}  // namespace wg
