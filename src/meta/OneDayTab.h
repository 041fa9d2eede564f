#pragma once
// The tabs of the activity panel "OneDay_Panel"; its optional argument picks one.
#include <cstdint>

namespace wg {

enum class OneDayTab : std::int32_t { ShareAct = 0, Daily = 1, Cumulative = 2 };

}  // namespace wg
