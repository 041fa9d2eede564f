#pragma once
// Open and close animations of a panel, played by a component somewhere under
// the panel's root. `complete` runs once, when the animation has ended.
#include <cstdint>
#include <functional>

namespace wg {

enum class OpenCloseAnimEnum : std::int32_t { None = 0, Scale = 1, FadeInOut = 2 };

class IUIOpenAnim {
public:
    virtual ~IUIOpenAnim() = default;
    virtual void PlayOpenAnim(std::function<void()> complete) = 0;
};

class IUICloseAnim {
public:
    virtual ~IUICloseAnim() = default;
    virtual void PlayCloseAnim(std::function<void()> complete) = 0;
};

}  // namespace wg
