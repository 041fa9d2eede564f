#pragma once
// The argument of the share bonus panels.
#include <cstdint>
#include <functional>
#include <string_view>

namespace wg {

inline constexpr std::string_view kShareBouncePlusPanel = "ShareBouncePlus_Panel";

enum class ShareBounceType : std::int32_t {
    None = 0,
    Share = 1,
    VideoShare = 2,
};

struct UIShareBounce_UIData {
    ShareBounceType shareType = ShareBounceType::None;
    std::function<void()> shareCb;        // after the share went through and the bonus was paid
    std::function<void()> giveUpShareCb;  // after the player turned the share down
};

}  // namespace wg
