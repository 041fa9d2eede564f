#pragma once
// Places images on square atlas pages: shelves filled left to right, tallest
// images first, with `padding` empty pixels around each so that filtering
// never bleeds a neighbour in.
#include <vector>

namespace eng::render {

struct AtlasSlot {
    int page = 0;
    int x = 0;  // top-left corner, pixels
    int y = 0;
    int width = 0;
    int height = 0;
};

struct AtlasLayout {
    std::vector<AtlasSlot> slots;  // in the order of the sizes given
    int pageCount = 0;
};

struct AtlasSize {
    int width = 0;
    int height = 0;
};

// An image larger than a page is clipped to the page (asserted in debug: make
// the page bigger).
AtlasLayout PackAtlas(const std::vector<AtlasSize>& sizes, int pageSize, int padding);

}  // namespace eng::render
