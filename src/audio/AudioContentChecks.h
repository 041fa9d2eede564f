#pragma once
// Content rule of the sounds: every sound a record names is an asset.
#include "config/ContentCheck.h"

namespace wg {

void CheckAudioContent(const ContentCheck& check);

}  // namespace wg
