#include "ui/CountDownTimeItem.h"

#include "engine/scene/GameObject.h"
#include "engine/text/CsFormat.h"
#include "engine/text/TimeSpanFormat.h"
#include "ui/PanelWidgets.h"

namespace wg {

namespace {
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
}

void CountDownTimeItem::Init(std::int64_t totalSeconds, std::function<void()> endCb) {
    remaining_ = totalSeconds;
    endCb_ = std::move(endCb);
    StopCoroutine(counting_);
    counting_ = {};
    if (remaining_ > 0 && gameObject().activeInHierarchy()) counting_ = StartCoroutine(CountDown());
    RefreshText();
}

eng::Coroutine CountDownTimeItem::CountDown() {
    while (remaining_ > 0) {
        co_await eng::WaitForSecondsRealtime(1.0f);
        --remaining_;
        RefreshText();
    }
    counting_ = {};
    // Moved out first: the callback may Init this countdown again.
    std::function<void()> endCb = std::move(endCb_);
    endCb_ = nullptr;
    if (endCb) endCb();
}

void CountDownTimeItem::RefreshText() {
    const std::int64_t shown = remaining_ > 0 ? remaining_ % kSecondsPerDay : 0;
    std::string clock = eng::FormatHoursMinutesSeconds(static_cast<double>(shown));
    SetTextAt(gameObject(), "", timeFormat.empty() ? std::move(clock) : eng::CsFormat(timeFormat, clock));
}

}  // namespace wg
