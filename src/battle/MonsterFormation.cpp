#include "battle/MonsterFormation.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"

namespace wg {

std::optional<std::vector<eng::Vec3>> ReadFormationOffsets(const eng::Template& formation) {
    const auto& root = formation.root();
    if (const auto components = root.find("components"); components != root.end()) {
        for (const auto& component : *components) {
            if (component.value("type", std::string()) != MonsterFormation::ReflectName())
                continue;
            MonsterFormation read;
            eng::json::ReadContext context{formation.address()};
            eng::json::FromJson(component, read, context);
            return read.posList;
        }
    }
    eng::Log::Error("阵型模板缺少 MonsterFormation: {}", formation.address());
    return std::nullopt;
}

}  // namespace wg
