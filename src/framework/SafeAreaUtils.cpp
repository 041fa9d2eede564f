#include "framework/SafeAreaUtils.h"

#include "engine/runtime/Device.h"
#include "engine/runtime/Runtime.h"

namespace wg::SafeAreaUtils {
namespace {

struct Cache {
    eng::Rect safeArea;
    bool hasSafeArea = false;
};

Cache& State() {
    static Cache cache;
    return cache;
}

}  // namespace

eng::Rect GetSafeArea() {
    Cache& c = State();
    if (!c.hasSafeArea) {
        c.safeArea = eng::Runtime::Get().device().SafeArea();
        c.hasSafeArea = true;
    }
    return c.safeArea;
}

void ResetForTests() { State() = {}; }

}  // namespace wg::SafeAreaUtils
