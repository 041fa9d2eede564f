/*
 * Turns pixel rectangles into normalised anchors by dividing by the screen size, working along the
 * long side and leaving the short side at 0 to 1.
 */
#include "ui/ScreenFit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wg::ScreenFit {

bool IsLandscape(eng::Vec2 screen) { return screen.y < screen.x; }

Anchors SafeAreaAnchors(eng::Vec2 screen, const eng::Rect& safe) {
    if (IsLandscape(screen)) return {{safe.x / screen.x, 0.0f}, {safe.xMax() / screen.x, 1.0f}};
    return {{0.0f, safe.y / screen.y}, {1.0f, safe.yMax() / screen.y}};
}

Anchors CustomMaxAreaAnchors(eng::Vec2 screen, const eng::Rect& safe, eng::Vec2& maxAreaRatio) {
    const bool landscape = IsLandscape(screen);
    // Swaps the caller's own vector, so 16:9 passed for a portrait screen comes back as 9:16.
    if (landscape ? maxAreaRatio.x < maxAreaRatio.y : maxAreaRatio.x >= maxAreaRatio.y)
        std::swap(maxAreaRatio.x, maxAreaRatio.y);
    const float r = maxAreaRatio.x / maxAreaRatio.y;
    const float aspect = safe.width / safe.height;
    const eng::Vec2 centre = safe.center();
    if (landscape) {
        if (aspect <= r) return {{safe.x / screen.x, 0.0f}, {safe.xMax() / screen.x, 1.0f}};
        // The safe area is too long, so its length is cut around its centre: 2400 x 1080 at 16:9
        // gives half = 960, an area 1920 pixels long.
        const float half = r * safe.height * 0.5f;
        return {{(centre.x - half) / screen.x, 0.0f}, {(centre.x + half) / screen.x, 1.0f}};
    }
    if (aspect >= r) return {{0.0f, safe.y / screen.y}, {1.0f, safe.yMax() / screen.y}};
    const float half = safe.width / r * 0.5f;
    return {{0.0f, (centre.y - half) / screen.y}, {1.0f, (centre.y + half) / screen.y}};
}

float TopAdaptedY(float authoredY, float screenHeight, const eng::Rect& safe) {
    // With a height of 2400 and a safe top at 2300 the cut is 100: an authored -150 becomes -50,
    // and -80 stops at 0.
    const float cut = screenHeight - safe.yMax();
    return -std::max(0.0f, std::abs(authoredY) - cut);
}

}  // namespace wg::ScreenFit
