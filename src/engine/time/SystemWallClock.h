#pragma once
// The device's clock and time zone database.
#include "engine/time/WallClock.h"

namespace eng {

class SystemWallClock final : public WallClock {
public:
    std::int64_t NowUnixSeconds() const override;
    int UtcOffsetSecondsAt(std::int64_t unixSeconds) const override;
};

}  // namespace eng
