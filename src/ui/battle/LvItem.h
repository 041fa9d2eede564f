#pragma once
// A skill's or a prop's icon with a row of level pips, lit up to its level.
//
// Template layout below the item: Icon (SkillIcon), LvContent (the row, laid
// out by its group) holding Pip, the hidden pip template whose child Lit is
// the lit part. A Button on the item's node makes it tappable.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

namespace wg {

class LvItem : public eng::Component {
public:
    using ClickCb = std::function<void(const std::string& id)>;

    // A skill without a config shows the question picture and no pips.
    void InitSkill(const std::string& id, int lv);
    // A prop's pips are its levels: the length of its price list.
    void InitProp(const std::string& id, int lv);
    // Pip i is lit when i < lv.
    void RefreshLv(int lv);
    // Selected when this item shows `id`.
    void CheckSelect(const std::string& id);
    void InitClickCb(ClickCb cb) { clickCb_ = std::move(cb); }

    const std::string& curId() const { return curId_; }

protected:
    void Awake() override;

private:
    void MakePips(int count);

    std::string curId_;
    ClickCb clickCb_;
    std::vector<eng::Handle<eng::GameObject>> pips_;  // made from the template, in level order
};

}  // namespace wg
