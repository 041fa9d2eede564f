#pragma once
// The device's safe area, read from the platform once and kept while the
// screen keeps its size (a resized window moves it; a notch stays).
#include "engine/core/Math.h"

namespace wg::SafeAreaUtils {

eng::Rect GetSafeArea();
// Forgets the cached rectangle (tests that switch devices).
void ResetForTests();

}  // namespace wg::SafeAreaUtils
