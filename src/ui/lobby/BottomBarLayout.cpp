/*
 * Computes one button's place and look from its distance to the strip position.
 */
#include "ui/lobby/BottomBarLayout.h"

#include <algorithm>
#include <cmath>

namespace wg {

BottomItemLayout LayOutBottomItem(float slot, float progress, float unit) {
    const float d = std::clamp(slot - progress, -1.0f, 1.0f);
    const float selected = 1.0f - std::fabs(d);
    BottomItemLayout layout;
    // At progress 0, slot 1 is centred at 1.5u, clear of the 2u-wide slot 0.
    layout.x = unit * slot + d * 0.5f * unit;
    layout.bgWidth = unit + selected * unit;
    layout.labelAlpha = std::clamp(2.0f * selected, 0.0f, 1.0f);
    layout.iconRaise = kBottomIconUpOffset * layout.labelAlpha;
    return layout;
}

}  // namespace wg
