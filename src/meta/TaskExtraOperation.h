#pragma once

namespace wg {

// The special button of an activity task still in progress.
enum class TaskExtraOperation : int {
    None = 0,
    Subscription = 1,
    FollowDouYin = 2,
    Invite = 3,
};

}  // namespace wg
