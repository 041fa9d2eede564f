/*
 * The saved form of the skill records: a plain list under one key, whose element positions
 * SkillDataManager uses as its index.
 */
#pragma once
#include <string_view>
#include <vector>

#include "engine/json/Reflect.h"
#include "skill/SkillData.h"

namespace wg {

inline constexpr std::string_view SkillDataStoreKey = "SkillData";

struct SkillDataStore {
    std::vector<SkillData> dataList;
    ENG_REFLECT(SkillDataStore, dataList)
};

}  // namespace wg
