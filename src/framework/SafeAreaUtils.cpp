/*
 * Serves the safe area from one function-local cache, which is refilled when it is empty or the
 * device reports another screen size.
 */
#include "framework/SafeAreaUtils.h"

#include "engine/runtime/Device.h"
#include "engine/runtime/Runtime.h"

namespace wg::SafeAreaUtils {
namespace {

struct Cache {
    eng::Rect safeArea;
    eng::Vec2 screenSize;  // the screen it was read for
    bool hasSafeArea = false;
};

Cache& State() {
    static Cache cache;
    return cache;
}

}  // namespace

eng::Rect GetSafeArea() {
    Cache& c = State();
    const eng::Device& device = eng::Runtime::Get().device();
    const eng::Vec2 screen = device.ScreenSize();
    if (!c.hasSafeArea || c.screenSize != screen) {
        c.safeArea = device.SafeArea();
        // Stored with the rectangle it belongs to, so that the next call at this size skips the
        // read.
        c.screenSize = screen;
        c.hasSafeArea = true;
    }
    return c.safeArea;
}

void ResetForTests() { State() = {}; }

}  // namespace wg::SafeAreaUtils
