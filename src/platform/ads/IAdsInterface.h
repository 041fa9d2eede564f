#pragma once
// The one narrow door between the game and a rewarded-video ad network. Main
// thread only; every answer arrives on the main thread.
#include <functional>
#include <string>

namespace wg {

// `result` true: the network verified the reward. `code`: the network's error
// code of a failed load, 0 otherwise.
using AdCallback = std::function<void(bool result, int code)>;

class IAdsInterface {
public:
    virtual ~IAdsInterface() = default;

    virtual void Init() = 0;
    // True from a successful load until that ad closes, on screen included.
    virtual bool HasRewardVideo() const = 0;
    virtual void LoadRewardVideo(const std::string& id, AdCallback loadCb) = 0;
    virtual void ShowRewardVideo(const std::string& id, AdCallback showCb) = 0;
};

}  // namespace wg
