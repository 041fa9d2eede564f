#pragma once
// The tabs of the activity panel "OneDay_Panel", which takes one as its optional argument.
#include <cstdint>

namespace wg {

enum class OneDayTab : std::int32_t { ShareAct = 0, Daily = 1 };

}  // namespace wg
