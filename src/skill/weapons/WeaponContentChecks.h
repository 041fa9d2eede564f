#pragma once
#include "config/ContentCheck.h"

namespace wg {

// The area and summon weapons' records: each effect template carries its
// effect component, a box and the animation states the effect plays, and
// the numbers the behaviour needs are usable (a meteorite or skeleton that
// does not move never lands or arrives; a circle pulsing every frame).
void CheckWeaponEffectContent(const ContentCheck& check);

}  // namespace wg
