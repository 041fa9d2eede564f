#pragma once
// A skill's card: its name, description and icon; for an empty id the card
// of a skill never picked up.
//
// Template layout below the card: NameText, DescText, Icon (SkillIcon).
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace wg {

class CardInfo : public eng::Component {
public:
    static constexpr std::string_view kNotPickedName = "未拾取过的道具";

    void Init(const std::string& id);
};

}  // namespace wg
