#pragma once
// Where the layout adapters put an element on a device, in normalised anchors
// of the parent (0 = left or bottom edge, 1 = right or top edge). Screens and
// safe areas are in pixels, origin bottom-left. Landscape: height < width.
#include "engine/core/Math.h"

namespace wg::ScreenFit {

struct Anchors {
    eng::Vec2 min;
    eng::Vec2 max;
};

bool IsLandscape(eng::Vec2 screen);
// The safe area along the long side, the whole parent along the short side.
Anchors SafeAreaAnchors(eng::Vec2 screen, const eng::Rect& safe);
// As SafeAreaAnchors, but never longer than `maxAreaRatio` (width : height,
// oriented to the screen first) allows; the area stays centred on the safe area.
Anchors CustomMaxAreaAnchors(eng::Vec2 screen, const eng::Rect& safe, eng::Vec2& maxAreaRatio);
// The vertical position of an element hanging `authoredY` from the top of a
// parent that the safe area already lowered by the pixels the notch hides.
float TopAdaptedY(float authoredY, float screenHeight, const eng::Rect& safe);

}  // namespace wg::ScreenFit
