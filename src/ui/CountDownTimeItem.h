#pragma once
// A countdown that ticks once per real second (pauses and double speed do not
// touch it) and calls back when it reaches 0. Its text is the time of the day
// left, "h:mm:ss" (whole days are dropped), wrapped in `timeFormat`'s {0}.
// The Text is on the same node or the first one below it.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace wg {

class CountDownTimeItem : public eng::Component {
public:
    std::string timeFormat;  // authored; may be empty

    // Stops a running count; counts only when `totalSeconds` > 0 and the widget shows.
    void Init(std::int64_t totalSeconds, std::function<void()> endCb);
    std::int64_t remaining() const { return remaining_; }

    static std::string FormatLeft(std::int64_t seconds, const std::string& timeFormat);

    ENG_REFLECT(CountDownTimeItem, timeFormat)

protected:
    void Update() override;

private:
    void ShowText();

    std::int64_t remaining_ = 0;
    float sinceTick_ = 0.0f;  // real seconds since the last tick
    bool counting_ = false;
    std::function<void()> endCb_;
};

}  // namespace wg
