#pragma once
// A countdown label: whole seconds, counted down once per real second (so a
// double-speed battle or a paused clock does not change it), shown as h:mm:ss
// (days dropped) inside `timeFormat` ({0}) when that is set. The end callback
// runs once, at 0. Stops when hidden; Init again to restart.
//
// The Text is on the node itself or the first below it.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/coro/Coroutine.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace wg {

class CountDownTimeItem : public eng::Component {
public:
    std::string timeFormat;  // authored

    void Init(std::int64_t totalSeconds, std::function<void()> endCb);
    std::int64_t remaining() const { return remaining_; }

    ENG_REFLECT(CountDownTimeItem, timeFormat)

private:
    eng::Coroutine CountDown();
    void RefreshText();

    std::int64_t remaining_ = 0;
    std::function<void()> endCb_;
    eng::CoroutineId counting_{};
};

}  // namespace wg
