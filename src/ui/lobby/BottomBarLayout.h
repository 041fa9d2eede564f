#pragma once
// Where one bottom-bar button sits for a strip position. Five buttons share six
// units u of the bar: the selected one is 2u wide, its neighbours u, and every
// value moves continuously while the strip slides.
namespace wg {

inline constexpr float kBottomIconUpOffset = 35.0f;  // canvas units the selected icon rises

struct BottomItemLayout {
    float x = 0.0f;           // centre, from the bar's centre
    float bgWidth = 0.0f;     // background width
    float labelAlpha = 0.0f;  // 0 hidden .. 1 fully shown
    float iconRaise = 0.0f;   // canvas units above the resting icon
};

// `slot` is the button's page slot k (tab - 2); `progress` the strip position in
// page widths; `unit` the bar width / 6.
BottomItemLayout LayOutBottomItem(float slot, float progress, float unit);

}  // namespace wg
