#pragma once
// What a delivery attempt's outcome means for the batch it carried.
#include "platform/analytics/AnalyticsTransport.h"

namespace wg {

enum class ReplyVerdict {
    Delivered,  // a 2xx reply: the batch leaves the journal
    Retry,      // no reply, 429, 5xx or anything unexpected: keep it and back off
    Rejected,   // any other 4xx: sending it again would be refused again, so drop it
};

ReplyVerdict JudgeReply(const HttpResult& result);

}  // namespace wg
