/*
 * Checks completion before status, so a post that got no reply is retried whatever number its
 * status field holds.
 */
#include "platform/analytics/ReplyVerdict.h"

namespace wg {

ReplyVerdict JudgeReply(const HttpResult& result) {
    if (!result.completed) return ReplyVerdict::Retry;
    if (result.status >= 200 && result.status < 300) return ReplyVerdict::Delivered;
    if (result.status >= 400 && result.status < 500 && result.status != 429) return ReplyVerdict::Rejected;
    return ReplyVerdict::Retry;
}

}  // namespace wg
