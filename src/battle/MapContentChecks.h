#pragma once
// Content rules of the level maps: cell size against the battle view and the
// cell templates they name.
#include "config/ContentCheck.h"

namespace wg {

void CheckMapContent(const ContentCheck& check);

}  // namespace wg
