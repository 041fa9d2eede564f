#pragma once
// On a node with a Button inside a panel: a click closes the panel it belongs
// to, so a panel without a class of its own (a notice, the licences) can
// still be closed.
#include "engine/scene/Component.h"

namespace wg {

class ClosePanelBtn : public eng::Component {
protected:
    void Awake() override;
};

}  // namespace wg
