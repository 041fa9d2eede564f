/*
 * Counts down in real seconds and shows what is left. Init sets the count, and Update gathers
 * unscaled frame time and spends it one second at a time until the end callback runs.
 */
#include "ui/CountDownTimeItem.h"

#include <utility>

#include "engine/runtime/Runtime.h"
#include "engine/text/CsFormat.h"
#include "engine/text/TimeSpanFormat.h"
#include "engine/time/Time.h"
#include "ui/PanelWidgets.h"

namespace wg {

namespace {
constexpr std::int64_t kSecondsPerDay = 24 * 3600;
}

std::string CountDownTimeItem::FormatLeft(std::int64_t seconds, const std::string& timeFormat) {
    // 90061 s is one day and 1:01:01, so only 3661 s are shown; negative values show as 0.
    const std::int64_t ofDay = seconds > 0 ? seconds % kSecondsPerDay : 0;
    std::string text = eng::FormatHoursMinutesSeconds(static_cast<double>(ofDay));
    return timeFormat.empty() ? text : eng::CsFormat(timeFormat, text);
}

void CountDownTimeItem::Init(std::int64_t totalSeconds, std::function<void()> endCb) {
    remaining_ = totalSeconds;
    endCb_ = std::move(endCb);
    sinceTick_ = 0.0f;
    // A widget hidden at this moment does not start by itself when shown later; Init must be
    // called again.
    counting_ = totalSeconds > 0 && gameObject().activeInHierarchy();
    ShowText();
}

void CountDownTimeItem::Update() {
    if (!counting_) return;
    sinceTick_ += eng::Runtime::Get().time().unscaledDeltaTime();
    // A frame of 2.5 s makes two ticks and keeps 0.5 s. Reaching 0 clears counting_, which ends
    // the loop unless the callback starts a new count.
    while (counting_ && sinceTick_ >= 1.0f) {
        sinceTick_ -= 1.0f;
        --remaining_;
        ShowText();
        if (remaining_ > 0) continue;
        counting_ = false;
        // The callback may re-initialise or hide this widget: run a copy.
        if (const std::function<void()> cb = endCb_) cb();
    }
}

void CountDownTimeItem::ShowText() { SetTextAt(gameObject(), "", FormatLeft(remaining_, timeFormat)); }

}  // namespace wg
