#pragma once
// Small steps shared by the managers that bring a loaded save back into the
// shapes the game writes.

namespace wg {

// A count no action makes negative reads as 0; returns whether it changed.
template <class T>
bool RepairNotNegative(T& value) {
    if (value >= 0) return false;
    value = 0;
    return true;
}

}  // namespace wg
