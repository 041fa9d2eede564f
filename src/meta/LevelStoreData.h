/*
 * Defines the saved list of per-level progress and the key its record is stored under.
 */
#pragma once
#include <string_view>
#include <vector>

#include "engine/json/Reflect.h"
#include "meta/LevelItemStoreData.h"

namespace wg {

inline constexpr std::string_view LevelDataStoreKey = "LevelStoreData";

struct LevelStoreData {
    std::vector<LevelItemStoreData> levelStoreList;
    ENG_REFLECT(LevelStoreData, levelStoreList)
};

}  // namespace wg
