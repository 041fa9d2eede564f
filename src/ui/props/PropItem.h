#pragma once
// One prop on the props page: its icon and one pip per level, the first `lv`
// lit; a tap selects the prop.
//
// Template layout (below the item's root, which carries the Button): Icon,
// Pips (a row holding the inactive pip template Pips/Pip with its lit part
// Pip/On), Select (the selection mark).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

namespace wg {

class PropItem : public eng::Component {
public:
    using ClickCb = std::function<void(const std::string& propId)>;

    // `iconSprite` is the catalogue name of the prop's icon.
    void Init(std::string propId, const std::string& iconSprite, int maxLv, ClickCb clickCb);
    void RefreshLv(int lv);
    void Select(bool selected);
    const std::string& propId() const { return propId_; }
    int litPips() const { return litPips_; }

protected:
    void Awake() override;

private:
    void OnClick();

    std::string propId_;
    ClickCb clickCb_;
    std::vector<eng::Handle<eng::GameObject>> pipLights_;
    int litPips_ = 0;
};

}  // namespace wg
