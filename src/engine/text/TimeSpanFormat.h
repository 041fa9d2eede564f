#pragma once
// The clock texts of the screens. Seconds are cut to whole seconds towards
// zero, as a countdown ticks. The leading unit counts the whole span (61
// minutes read "61:00", 25 hours "25:00:00") rather than wrapping at the next
// larger unit, and a negative span keeps its sign in front ("-1:05").
#include <string>

namespace eng {

// "m\:ss": 75 s reads "1:15".
std::string FormatMinutesSeconds(double seconds);
// "h:mm:ss": 3725 s reads "1:02:05".
std::string FormatHoursMinutesSeconds(double seconds);

}  // namespace eng
