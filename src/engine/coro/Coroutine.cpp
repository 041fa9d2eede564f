/*
 * Supplies the wait awaiters with the runtime's current scaled and unscaled time.
 */
#include "engine/coro/Coroutine.h"

#include "engine/runtime/Runtime.h"

namespace eng::detail {

double CurrentScaledTime() { return Runtime::Get().time().time(); }
double CurrentUnscaledTime() { return Runtime::Get().time().unscaledTime(); }

}  // namespace eng::detail
