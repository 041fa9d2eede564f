#pragma once
// "Card_Panel", the card collection: one icon per skill the collection shows
// (every skill but the hidden cards, by numeric id), with the skill's picture
// once a hero has owned it in some battle and the question picture before.
// The first icon starts selected and its card shows below; tapping another
// icon selects it and shows its card ("未拾取过的道具" for a skill never
// owned, whose name stays hidden). Shown again, the page shows new pick-ups.
//
// Template layout (below the root): Count, List/Viewport/Content with the
// inactive icon template List/Viewport/Content/ItemTemplate (a SkillIcon with
// a Button), CardInfo (a CardInfo).
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/UIBase.h"

namespace wg {

class SkillIcon;

inline constexpr std::string_view kCardPanel = "Card_Panel";

class UICard : public UIBase {
public:
    void OnOpen(const std::any& uiData) override;
    int curIdx() const { return curIdx_; }

protected:
    void OnEnable() override;

private:
    void Build();
    void Refresh();
    void OnIconClick(int idx);
    void ShowCard();

    std::vector<std::string> skillIds_;  // the config id behind each icon, in icon order
    std::vector<eng::Handle<SkillIcon>> skillIconList_;
    int curIdx_ = 0;
    bool built_ = false;
};

}  // namespace wg
