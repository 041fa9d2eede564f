#pragma once
// The device's safe area, read once from the platform and kept for the process
// (devices do not change their notch).
#include "engine/core/Math.h"

namespace wg::SafeAreaUtils {

eng::Rect GetSafeArea();
// Forgets the cached rectangle (tests that switch devices).
void ResetForTests();

}  // namespace wg::SafeAreaUtils
