#pragma once
// One row of the merge list: a weapon, its partner and the super weapon they
// make, each with its icon and name.
//
// Template layout below the row: FirstIcon, SecondIcon, ResultIcon
// (SkillIcons) and FirstNameText, SecondNameText, ResultNameText.
#include "engine/scene/Component.h"

namespace wg {

struct SkillConfig;

class CombinItem : public eng::Component {
public:
    void Init(const SkillConfig& weapon);
};

}  // namespace wg
