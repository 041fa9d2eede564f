#pragma once
// A tab's label colouring, beside a Toggle: the label at `tipTextPath` reads
// `onColor` while the toggle is on and `offColor` while it is off, from the
// moment it is shown.
#include <string>

#include "engine/core/Color.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace wg {

class TabButton : public eng::Component {
public:
    // Authored.
    std::string tipTextPath;
    eng::Color onColor = eng::Color::White();
    eng::Color offColor = eng::Color::White();

    ENG_REFLECT(TabButton, tipTextPath, onColor, offColor)

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Refresh();
};

}  // namespace wg
